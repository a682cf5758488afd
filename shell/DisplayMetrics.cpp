#include "shell/DisplayMetrics.h"

namespace orvex {

bool isSmartphone = false;
int inputLineHeight = 24;
int clientWidth = 0;
int clientHeight = 0;

void SetDeviceKind(DeviceKind kind) {
    isSmartphone = kind == DeviceKind::Smartphone;
    inputLineHeight = isSmartphone ? 20 : 24;
}

DeviceKind DeviceKindNow() {
    return isSmartphone ? DeviceKind::Smartphone : DeviceKind::PocketPC;
}

} // namespace orvex
