// The batch rows' checks as a table: their order, the column each selects, a negative quantity
// refused with the zero one's message, the validity against the server's clock, the add button's row.
#include "entry_notes/items/LoteValidadeItem.h"

#include <gtest/gtest.h>

using namespace tulva::entry_notes::items;

namespace {

const QDateTime Agora(QDate(2026, 5, 10), QTime(9, 30));

LinhaLote Completa()
{
    LinhaLote l;
    l.quantidade = 5;
    l.validade = QDateTime(QDate(2026, 6, 1), QTime());
    l.numeroLoteFabrica = QStringLiteral("F-1");
    l.temSequencialItem = true;
    l.agoraServidor = Agora;
    return l;
}

} // namespace

TEST(LoteValidadeItem, RowChecksInOrder)
{
    const struct {
        const char* caso;
        void (*prepara)(LinhaLote&);
        const char* mensagem; // nullptr: stored
        int coluna;
    } casos[] = {
        {"complete row", [](LinhaLote&) {}, nullptr, -1},
        {"zero quantity", [](LinhaLote& l) { l.quantidade = 0; }, MsgLoteZero, 4},
        {"negative quantity", [](LinhaLote& l) { l.quantidade = -2; }, MsgLoteZero, 4},
        {"no quantity", [](LinhaLote& l) { l.quantidade.reset(); }, MsgLoteZero, 4},
        {"zero quantity before a missing validity",
         [](LinhaLote& l) { l.quantidade = 0; l.validade.reset(); }, MsgLoteZero, 4},
        {"no validity", [](LinhaLote& l) { l.validade.reset(); }, MsgLoteValidadeNula, 5},
        {"no maker's batch", [](LinhaLote& l) { l.numeroLoteFabrica.clear(); }, MsgLoteNumeroNulo, 6},
        {"valid until today", [](LinhaLote& l) { l.validade = QDateTime(Agora.date(), QTime()); }, MsgLoteValidadeVencida, 5},
        {"valid until now", [](LinhaLote& l) { l.validade = Agora; }, MsgLoteValidadeVencida, 5},
        {"valid tomorrow", [](LinhaLote& l) { l.validade = QDateTime(Agora.date().addDays(1), QTime()); }, nullptr, -1},
        {"no item", [](LinhaLote& l) { l.temSequencialItem = false; }, MsgLoteSemItem, -1},
        {"the button's row of quantity 0",
         [](LinhaLote& l) { l = LinhaLote{}; l.adicionadaPeloBotao = true; l.quantidade = 0; l.temSequencialItem = true; },
         nullptr, -1},
        {"the button's row without item",
         [](LinhaLote& l) { l = LinhaLote{}; l.adicionadaPeloBotao = true; l.quantidade = 0; }, MsgLoteSemItem, -1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        LinhaLote l = Completa();
        c.prepara(l);
        const auto r = ConfereLinhaLote(l);
        if (!c.mensagem) {
            EXPECT_FALSE(r.has_value());
            continue;
        }
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(r->coluna, c.coluna);
    }
}

TEST(LoteValidadeItem, LeavingAColumnStoresTheRow)
{
    LinhaLote incompleta = Completa();
    incompleta.numeroLoteFabrica.clear();
    const struct {
        int coluna;
        bool emEdicao;
        const LinhaLote& linha;
        bool grava;
    } casos[] = {
        {6, true, incompleta, true},  {9, true, incompleta, true},  {6, false, incompleta, false},
        {4, true, incompleta, false}, {5, true, incompleta, false}, {4, true, Completa(), true},
        {5, true, Completa(), true},  {4, false, Completa(), false}, {7, true, Completa(), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.coluna);
        EXPECT_EQ(GravaAoSairColuna(c.coluna, c.emEdicao, c.linha), c.grava);
    }
}
