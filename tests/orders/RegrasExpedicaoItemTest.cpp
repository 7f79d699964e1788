// The item's expedition criteria, export and reservation rules as tables.
#include "orders/shipping/RegrasExpedicaoItem.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace tulva::orders::shipping;

namespace {

// By unit ("U") the item's quantity is multiplied by each composition entry and the products are
// summed; without a composition the quantity itself counts. With "P" the result is 0, composition
// or not.
TEST(RegrasExpedicaoItem, UnitsOfAnItemCountItsCompositionOnlyByUnit)
{
    EXPECT_DOUBLE_EQ(UnidadesItem(10, "U", {}), 10);
    EXPECT_DOUBLE_EQ(UnidadesItem(10, "P", {}), 0);
    EXPECT_DOUBLE_EQ(UnidadesItem(10, "U", {2, 3}), 50); // 10 x 2 + 10 x 3
    EXPECT_DOUBLE_EQ(UnidadesItem(10, "P", {2}), 0);
}

// An item of 10 units with criteria of 6 saved.
TEST(RegrasExpedicaoItem, CriteriaTotalIsBoundByTheItemsUnits)
{
    struct Caso {
        const char* nome;
        bool unidade, alterando;
        double anterior, nova;
        const char* recusa; // the message's first line, empty: passes
    } const casos[] = {
        {"adding 5 to 6", true, false, 0, 5, "Quantidade do critério(11) deve ser menor ou igual a quantidade do Pedido(10)!!"},
        {"adding 4 to 6", true, false, 0, 4, ""},
        {"changing 6 to 11", true, true, 6, 11, "Quantidade do critério(11) deve ser menor ou igual a quantidade do Pedido(10)!!"},
        {"changing 6 to 10", true, true, 6, 10, ""},
        {"a kilo item takes any quantity", false, false, 0, 500, ""},
    };
    for (const Caso& c : casos) {
        EntradaCriterio e;
        e.unidade = c.unidade;
        // The total held against the order is the saved sum, less the old value when a criterion
        // is being changed, plus the new one. Adding 5 gives 6 + 5 = 11, which is over 10 and
        // refused; changing 6 to 10 gives 6 - 6 + 10 = 10, and reaching the limit exactly is
        // allowed.
        e.somaGravados = 6;
        e.alterando = c.alterando;
        e.anterior = c.anterior;
        e.nova = c.nova;
        e.quantidadePedido = 10;
        const auto r = RecusaQuantidadeCriterio(e);
        if (*c.recusa == 0) {
            EXPECT_FALSE(r) << c.nome;
        } else {
            ASSERT_TRUE(r) << c.nome;
            EXPECT_EQ(r->section(u'\n', 0, 0).toStdString(), c.recusa) << c.nome;
            EXPECT_TRUE(r->endsWith("\n\nObs: Aqui é considerado a quantidade da composição do produto.")) << c.nome;
        }
    }
}

TEST(RegrasExpedicaoItem, RadiosLockOnTheFirstCriterionsKind)
{
    const EstadoRadiosCriterio livre = AtualizaCriterioSelecionado(false, {});
    EXPECT_TRUE(livre.habilitados);
    // The optionals are tested for holding a value, not for being true: with no criterion yet the
    // function names no state for either radio.
    EXPECT_FALSE(livre.producao || livre.validade); // left as they were
    struct Caso {
        const char* criterio;
        bool producao, validade;
    } const casos[] = {{"P", true, false}, {"V", false, true}, {"L", false, false}};
    for (const Caso& c : casos) {
        const EstadoRadiosCriterio e = AtualizaCriterioSelecionado(true, c.criterio);
        EXPECT_FALSE(e.habilitados) << c.criterio;
        // Once a criterion exists both optionals must be set, because they are dereferenced here;
        // "L" sets both to false, which differs from the unset state above.
        EXPECT_EQ(*e.producao, c.producao) << c.criterio;
        EXPECT_EQ(*e.validade, c.validade) << c.criterio;
    }
    EXPECT_EQ(TipoCriterio(true, false), "P");
    EXPECT_EQ(TipoCriterio(false, true), "V");
    EXPECT_EQ(TipoCriterio(false, false), "L");
}

TEST(RegrasExpedicaoItem, CriterionDialogChecksDatesOrBatch)
{
    const QDate d1(2026, 1, 10), d2(2026, 1, 12);
    struct Caso {
        // datas picks the branch: when true the two dates are checked and an empty batch passes,
        // when false the batch is checked and null dates pass. A batch of blanks counts as not
        // filled.
        bool datas;
        QVariant inicial, final_;
        QString lote;
        QString texto, campo;
    } const casos[] = {
        {true, QVariant(), d2, {}, "Data Inicial Deve Ser Preenchida.", "DATA_INICIAL"},
        {true, d1, QVariant(), {}, "Data Final Deve Ser Preenchida.", "DATA_FINAL"},
        {true, d2, d1, {}, "Data Inicial Deve Ser Menor Que a Data Final", "DATA_INICIAL"},
        {true, d1, d1, {}, {}, {}}, // equal dates pass
        {false, QVariant(), QVariant(), "  ", "Número do Lote dev ser Preenchido.", "NUMERO_LOTE"},
        {false, QVariant(), QVariant(), "L-77", {}, {}},
    };
    for (const Caso& c : casos) {
        const auto r = ChecaCriterio(c.datas, c.inicial, c.final_, c.lote);
        // A check that passes returns no value; it is read as an empty string to match the rows
        // whose text and field are {}.
        EXPECT_EQ(r ? r->texto : QString(), c.texto);
        EXPECT_EQ(r ? r->campo : QString(), c.campo);
    }
}

TEST(RegrasExpedicaoItem, ExportTabShowsOnlyForAnExportCategoryWhenTheSettingAllows)
{
    struct Caso {
        QVariant utiliza;
        const char* subOperacao;
        QVariant indireta;
        // aba needs the "EXP" category and a setting of 0, with null taken as 0. grupo needs aba
        // and also indireta at 1, so a null or 0 indireta leaves the tab visible without its
        // group.
        bool aba, grupo;
    } const casos[] = {
        {0, "EXP", 1, true, true},
        {QVariant(), "EXP", 0, true, false},
        {1, "EXP", 1, false, false}, // any value but 0 hides it, even for 'EXP'
        {2, "EXP", 1, false, false},
        {0, "VEN", 1, false, false},
        {0, "EXP", QVariant(), true, false},
    };
    for (const Caso& c : casos) {
        const VisibilidadeExportacao v = ConfiguraExportacao(c.utiliza, c.subOperacao, c.indireta);
        EXPECT_EQ(v.aba, c.aba) << c.utiliza.toString().toStdString() << " " << c.subOperacao;
        EXPECT_EQ(v.grupo, c.grupo) << c.utiliza.toString().toStdString() << " " << c.subOperacao;
    }
}

// An indirect-export item of 1,000 kg.
TEST(RegrasExpedicaoItem, IndirectExportMustMatchTheItem)
{
    const QString maior = "Atenção! Na aba exportação, a quantidade informada que será exportada está maior que a quantidade do item do Pedido! Quantidade exportada:";
    const QString menor = "Atenção! Na aba exportação, a quantidade informada que será exportada está menor que a quantidade do item do Pedido! Quantidade exportada:";
    struct Caso {
        const char* nome;
        double exportado;
        int fechado;
        QString esperado;
        double quantidade = 1000;
    } const casos[] = {
        {"600 + 400", 1000, 0, {}},
        {"600 only", 600, 0, menor + "600, Quantidade do pedido:1000.  Por Favor verifique!"},
        {"600 + 500", 1100, 0, maior + "1100, Quantidade do pedido:1000.  Por Favor verifique!"},
        {"a closed order is not checked", 600, 1, {}},
        // The exported sum counts at three places, the item's quantity as it stands.
        {"an item of more places than the sum", 1000, 0, menor + "1000, Quantidade do pedido:1000.0004.  Por Favor verifique!",
         1000.0004},
        {"the sum's fourth place dropped", 1000.0004, 0, {}},
        {"both of four places", 1000.0004, 0, menor + "1000, Quantidade do pedido:1000.0004.  Por Favor verifique!", 1000.0004},
    };
    for (const Caso& c : casos) {
        EntradaExportacaoIndireta e;
        e.ativo = true;
        e.fechado = c.fechado;
        e.quantidade = c.quantidade;
        // An exported 1000.0004 is compared as 1000: it equals an item of 1000 and falls short of
        // one of 1000.0004. The message shows the same reduced figure.
        e.exportado = c.exportado;
        const auto r = RecusaQuantidadeExportada(e);
        EXPECT_EQ(r.value_or(QString()), c.esperado) << c.nome;
    }
    // Not checked while the tab or its group is hidden.
    EntradaExportacaoIndireta oculto;
    oculto.quantidade = 1000;
    // ativo is not set on this input, so no refusal may come even with a quantity of 1000 given.
    EXPECT_FALSE(RecusaQuantidadeExportada(oculto));
    // A unit item weighs its units: its own average, else the stored or the product's weight.
    EntradaExportacaoIndireta u;
    u.ativo = true;
    u.unidade = true;
    u.quantidadeItem = 40;
    // An average of 0 means there is none, so pesoBanco is used: 40 units * 25 = 1000, equal to
    // the exported weight.
    u.pesoMedio = 0;
    u.pesoBanco = 25;
    u.exportado = 1000;
    EXPECT_FALSE(RecusaQuantidadeExportada(u));
    // A positive average takes over from pesoBanco: 40 * 24.5 = 980, and 1000 exported is now too
    // much.
    u.pesoMedio = 24.5;
    EXPECT_DOUBLE_EQ(QuantidadeComparadaExportacao(u), 980);
    ASSERT_TRUE(RecusaQuantidadeExportada(u));
    EXPECT_TRUE(RecusaQuantidadeExportada(u)->contains("exportada:1000, Quantidade do pedido:980."));
    // Three units of 0.1 kg exported as 0.3: equal, though 3 * 0.1 is not 0.3 in binary; a real
    // difference in the fourth place is still refused.
    u.quantidadeItem = 3;
    u.pesoMedio = 0.1;
    u.exportado = 0.3;
    EXPECT_FALSE(RecusaQuantidadeExportada(u));
    // 3 * 0.1001 = 0.3003 against 0.3. A tolerance that forgives the binary error must therefore
    // stay below 0.0003.
    u.pesoMedio = 0.1001;
    EXPECT_TRUE(RecusaQuantidadeExportada(u));
}

TEST(RegrasExpedicaoItem, ExportRowNeedsTheRegistrationAndAQuantity)
{
    // The quantity of 5 is valid, so the refusal can come from the registration alone; null here
    // and blanks in the next check are both taken as missing.
    EXPECT_EQ(ChecaExportacao(QVariant(), 5)->campo, "NUMERO_RE");
    EXPECT_EQ(ChecaExportacao(" ", 5)->texto,
              "Atenção! É obrigatório informar o Número Registro de Exportação (R.E.)! Por favor verifique!");
    EXPECT_EQ(ChecaExportacao("RE1", 0)->texto, "Atenção! A quantidade exportada deve ser maior que zero! Por favor verifique!");
    EXPECT_EQ(ChecaExportacao("RE1", -1)->campo, "QUANTIDADE_EXPORTADA");
    EXPECT_FALSE(ChecaExportacao("RE1", 0.001));
}

TEST(RegrasExpedicaoItem, ReservationFiguresAreWholeWithTwoDigits)
{
    struct Caso {
        double quantidade, reservado;
        const char* total;
        const char* faltam;
    } const casos[] = {
        {10, 0, "10", "10"},
        {10, 3, "10", "07"},
        {10, 10, "10", "0"},
        {10, 12, "10", "0"},  // more than the item: nothing left
        {2.5, 0, "02", "02"}, // halves to even
        {3.5, 0, "04", "04"},
        {10, 9.5, "10", "0"}, // 9.5 rounds to 10
        {10, 8.5, "10", "02"},
    };
    for (const Caso& c : casos) {
        // Halves round to the even neighbour, so 8.5 reserved counts as 8 and leaves 02. Figures
        // are padded to two digits, except that nothing left is written as "0" and not "00".
        const DadosReserva d = AtualizaDadosReserva(c.quantidade, c.reservado);
        EXPECT_EQ(d.total, c.total) << c.quantidade << " / " << c.reservado;
        EXPECT_EQ(d.faltam, c.faltam) << c.quantidade << " / " << c.reservado;
    }
}

TEST(RegrasExpedicaoItem, PalletWalkTakesWhatIsLeftInTheListsOrder)
{
    // Writes the result as "row:quantity" pairs. linha is the index in the full list, so a skipped
    // row leaves a gap, as in "0:4 2:6".
    const auto resumo = [](const std::vector<ReservaPallet>& r) {
        QString s;
        for (const ReservaPallet& p : r) s += QString("%1:%2 ").arg(p.linha).arg(p.quantidade);
        return s.trimmed().toStdString();
    };
    struct Caso {
        const char* nome;
        double quantidade, reservado;
        std::vector<LinhaPallet> linhas;
        const char* esperado;
    } const casos[] = {
        {"4, 4 and 4 for 10", 10, 0, {{true, 4}, {true, 4}, {true, 4}}, "0:4 1:4 2:2"},
        {"3 boxes reserved, a pallet of 12", 10, 3, {{true, 12}}, "0:7"},
        {"fully reserved writes nothing", 10, 10, {{true, 4}}, ""},
        {"unselected rows keep the rest", 10, 0, {{true, 4}, {false, 5}, {true, 8}}, "0:4 2:6"},
        {"the walk stops once nothing is left", 8, 0, {{true, 4}, {true, 4}, {true, 4}}, "0:4 1:4"},
    };
    // The walk starts from the quantity less what is reserved, and each selected row takes the
    // smaller of its own quantity and the remainder: 10 - 3 = 7 is taken from a pallet of 12. A
    // row that would take 0 is left out of the result, so a full reservation gives an empty
    // string.
    for (const Caso& c : casos) EXPECT_EQ(resumo(PercorrePallets(c.quantidade, c.reservado, c.linhas)), c.esperado) << c.nome;
}

TEST(RegrasExpedicaoItem, NumbersInMessagesAreInTheirShortestForm)
{
    EXPECT_EQ(NumeroSimples(11), "11");
    EXPECT_EQ(NumeroSimples(0.5), "0.5");
    // A general format of six significant digits would turn this into 1e+06, and minus zero below
    // would keep its sign; both would show in the messages.
    EXPECT_EQ(NumeroSimples(1000000), "1000000");
    EXPECT_EQ(NumeroSimples(-0.0), "0");
}

} // namespace
