// SPDX-License-Identifier: GPL-3.0-or-later
// Conversion of one received line, as the event intake does for every line.
#include "platform/text/CodePage.h"

#include <QStringDecoder>
#include <benchmark/benchmark.h>

namespace {

// A typical channel line: about 120 bytes of Cyrillic text.
QByteArray CyrillicLine() {
    return orvex::WideToBytes(
        QStringLiteral("Привет всем на канале, как дела? Сегодня обсуждаем новую версию клиента."),
        1251);
}

void BM_BytesToWide(benchmark::State& state) {
    const auto codePage = static_cast<std::uint32_t>(state.range(0));
    const QByteArray line = orvex::WideToBytes(
        QStringLiteral("Привет всем на канале, как дела? Сегодня обсуждаем новую версию клиента."),
        codePage);
    for (auto _ : state)
        benchmark::DoNotOptimize(orvex::BytesToWide(line, codePage));
    state.SetBytesProcessed(state.iterations() * line.size());
}
BENCHMARK(BM_BytesToWide)->Arg(1251)->Arg(20866)->Arg(65001)->Arg(0)->Arg(932);

void BM_WideToBytes(benchmark::State& state) {
    const auto codePage = static_cast<std::uint32_t>(state.range(0));
    const QString text = orvex::BytesToWide(CyrillicLine(), 1251);
    for (auto _ : state)
        benchmark::DoNotOptimize(orvex::WideToBytes(text, codePage));
}
BENCHMARK(BM_WideToBytes)->Arg(1251)->Arg(65001);

// What opening a converter by name for every line would cost instead.
void BM_DecoderOpenedPerLine(benchmark::State& state) {
    const QByteArray line = CyrillicLine();
    for (auto _ : state) {
        QStringDecoder decoder("windows-1251");
        benchmark::DoNotOptimize(decoder.decode(line));
    }
}
BENCHMARK(BM_DecoderOpenedPerLine);

} // namespace

BENCHMARK_MAIN();
