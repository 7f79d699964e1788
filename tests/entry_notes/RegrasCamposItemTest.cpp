// The field handlers' decisions as tables: the CFOP's exit over the note's states, a freight note
// and a 5860 company, the credit base and type; the DIFAL tab by the CFOP's first digit; the
// PIS/COFINS defaults by the company's regime and the credit boxes; the presumed credit; the stock
// quantity by the unit's factor and the "Agregado" tab.
#include "entry_notes/items/RegrasCamposItem.h"

#include <gtest/gtest.h>

using namespace tulva::entry_notes::items;

namespace {

EntradaCfop Cfop(int cfop, const char* tipo, const char* ufEmpresa = "SP", const char* ufParceiro = "SP")
{
    EntradaCfop e;
    e.cfop = cfop;
    e.cfopOld = cfop;
    e.ufEmpresa = QString::fromLatin1(ufEmpresa);
    e.ufParceiro = QString::fromLatin1(ufParceiro);
    e.credito = CreditoCfopLido{QStringLiteral("01"), QStringLiteral("Base 01"), QStringLiteral("101"), QStringLiteral("Tipo 101")};
    e.natureza = NaturezaLida{QString::fromLatin1(tipo), QStringLiteral("Compra para industrialização")};
    e.baseAtual = QStringLiteral("03");
    e.tipoAtual = QStringLiteral("103");
    return e;
}

const QString kDentro = QStringLiteral("Não pode utilizar este CFOP, pois não é de Dentro do Estado!");
const QString kExterior = QStringLiteral("Não pode utilizar esta CFOP, pois não é Exportação/Importação !");
const QString kFora = QStringLiteral("Não pode utilizar este CFOP, pois não é Fora do Estado!");

} // namespace

TEST(RegrasCamposItem, TheCfopsExitOverStatesFreightAndCredit)
{
    struct Caso {
        const char* caso;
        EntradaCfop e;
        QString recusa;
        bool nome, escreveBase, escreveTipo, limpaCredito;
    };
    auto frete = Cfop(2102, "FE");
    frete.frete = true;
    auto pais = Cfop(2102, "FE");
    pais.pais5860 = true;
    pais.credito.reset();
    auto semTipo = Cfop(1102, "DE");
    semTipo.credito->tipo = QVariant();
    auto semCredito = Cfop(1102, "DE");
    semCredito.credito.reset();
    auto mudou = Cfop(1102, "DE");
    mudou.cfopOld = 1101;
    auto baseVazia = Cfop(1102, "DE");
    baseVazia.baseAtual = QVariant();
    auto inexistente = Cfop(1999, "DE");
    inexistente.natureza.reset();
    auto recusada = Cfop(5102, "DE");
    recusada.recusaEntrada = QStringLiteral("recusada pela checagem");
    const QString parametrizar = QStringLiteral(
        "É necessário parametrizar a Base de Crédito e o Tipo de Crédito no cadastro de Natureza de Operação, para o CFOP 1102! Por favor, verifique!");
    const Caso casos[] = {
        {"same state, DE: passes, name copied, hand-chosen credit kept", Cfop(1102, "DE"), {}, true, false, false, false},
        {"same state, FE refused", Cfop(2102, "FE"), kDentro, false, false, false, false},
        {"partner abroad needs EI", Cfop(2102, "FE", "SP", "EX"), kExterior, false, false, false, false},
        {"partner abroad, EI passes", Cfop(3102, "EI", "SP", "EX"), {}, true, false, false, false},
        {"other state needs FE", Cfop(1102, "DE", "SP", "PR"), kFora, false, false, false, false},
        {"other state, FE passes", Cfop(2102, "FE", "SP", "PR"), {}, true, false, false, false},
        {"freight note: no state check, the name copied", frete, {}, true, false, false, false},
        {"5860: no entry check, no credit, no state check, name copied", pais, {}, true, false, false, false},
        {"credit base without type: refused, both cleared", semTipo, parametrizar, false, false, false, true},
        {"no credit row: refused, both cleared", semCredito, parametrizar, false, false, false, true},
        {"another CFOP: the smallest base and type", mudou, {}, true, true, true, false},
        {"an empty base filled, the type kept", baseVazia, {}, true, true, false, false},
        {"CFOP not registered", inexistente, QStringLiteral("CFOP inexistente !"), false, false, false, false},
        {"the entry check's refusal", recusada, QStringLiteral("recusada pela checagem"), false, false, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        const ResultadoCfop r = SaiCfop(c.e);
        EXPECT_FALSE(r.limpaCfop);
        EXPECT_EQ(r.recusa, c.recusa);
        EXPECT_EQ(r.nome.has_value(), c.nome);
        if (c.nome) {
            EXPECT_EQ(*r.nome, QStringLiteral("Compra para industrialização"));
        }
        EXPECT_EQ(r.valorUnitario, c.nome);
        EXPECT_EQ(r.escreveBase, c.escreveBase);
        EXPECT_EQ(r.escreveTipo, c.escreveTipo);
        EXPECT_EQ(r.credito.has_value(), c.escreveBase || c.escreveTipo);
        EXPECT_EQ(r.limpaCredito, c.limpaCredito);
    }
    EntradaCfop vazio = Cfop(1102, "DE");
    vazio.cfop = QVariant();
    EXPECT_TRUE(SaiCfop(vazio).limpaCfop);
    EXPECT_TRUE(SaiCfop(vazio).recusa.isEmpty());

    // The lookup's kind by the note.
    EXPECT_EQ(TipoNaturezaDaNota(true, "SP", "PR"), QString());
    EXPECT_EQ(TipoNaturezaDaNota(false, "SP", "SP"), QStringLiteral("DE"));
    EXPECT_EQ(TipoNaturezaDaNota(false, "SP", "EX"), QStringLiteral("EI"));
    EXPECT_EQ(TipoNaturezaDaNota(false, "SP", "PR"), QStringLiteral("FE"));
}

TEST(RegrasCamposItem, TheDifalTabByTheCfopsFirstDigit)
{
    const std::pair<QVariant, bool> casos[] = {{1102, false}, {2102, true}, {3102, true}, {5102, false}, {QVariant(), false},
                                               {QStringLiteral(""), false}, {2102.0, true}};
    for (const auto& [cfop, visivel] : casos) EXPECT_EQ(AbaDifalVisivel(cfop), visivel) << cfop.toString().toStdString();
}

TEST(RegrasCamposItem, PisCofinsDefaultsByRegimeAndThePresumedCredit)
{
    PisCofinsLido s;
    s.aliqPisNaoCumulativo = 1.65;
    s.aliqCofinsNaoCumulativo = 7.6;
    s.aliqPisCumulativo = 0.65;
    s.aliqCofinsCumulativo = 3.0;
    const std::pair<QVariant, std::pair<double, double>> regimes[] = {
        {1, {1.65, 7.6}}, {QVariant(), {1.65, 7.6}}, {QStringLiteral(""), {1.65, 7.6}}, {2, {0.65, 3.0}}};
    for (const auto& [incidencia, taxas] : regimes)
        EXPECT_EQ(AliquotasPadraoPisCofins(s, incidencia), taxas) << incidencia.toString().toStdString();
    PisCofinsLido semTaxas;
    EXPECT_EQ(AliquotasPadraoPisCofins(semTaxas, 1), (std::pair{0.0, 0.0}));

    // The stock-credit boxes only for tax type 1 on the average cost (type 3 computes values but credits nothing).
    const std::tuple<int, int, bool> creditos[] = {{1, 1, true}, {1, 0, false}, {3, 1, false}, {2, 1, false}};
    for (const auto& [tipo, incide, credita] : creditos) {
        PisCofinsLido l;
        l.tipoTributacao = tipo;
        l.incideCustoMedio = incide;
        EXPECT_EQ(CreditaPisCofins(l), credita) << tipo << "/" << incide;
    }

    // 50 % of 1.65 gives 0.00825; without a presumed credit the rate as a fraction.
    EXPECT_DOUBLE_EQ(AliquotaCreditoPisCofins(1.65, 50), 0.00825);
    EXPECT_DOUBLE_EQ(AliquotaCreditoPisCofins(1.65, 0), 0.0165);
    EXPECT_DOUBLE_EQ(AliquotaCreditoPisCofins(7.6, 0), 0.076);
    EXPECT_DOUBLE_EQ(AliquotaCreditoPisCofins(0, 50), 0.0);
}

TEST(RegrasCamposItem, StockQuantityByTheFactorAndTheAddedAssetTab)
{
    EXPECT_DOUBLE_EQ(QuantidadeEstoque(12.0, 3.0), 36.0);
    EXPECT_DOUBLE_EQ(QuantidadeEstoque(QVariant(), 3.0), 0.0); // no factor: 0
    EXPECT_DOUBLE_EQ(QuantidadeEstoque(0.5, 3.0), 1.5);
    const std::tuple<double, QChar, bool> abas[] = {{1, u'A', true}, {2, u'A', false}, {1, u'T', false}, {1, QChar(), false}, {0, u'A', false}};
    for (const auto& [qtd, op, visivel] : abas) EXPECT_EQ(AbaAgregadoVisivel(qtd, op), visivel) << qtd;
}

// The ICMS situation's exit after its check: the "090" case, a refusal (5860 goes on), the
// book-observation box by the tax types, a closed note, the highlighted ICMS on a change.
TEST(RegrasCamposItem, TheIcmsSituationsExitAndTheBookObservation)
{
    using O = ResultadoSituacaoIcms::Obs;
    const auto entrada = [](const char* anterior, const char* tipoAnterior, const char* tipoNovo) {
        EntradaSituacaoIcms e;
        e.mudou = true;
        e.anterior = QString::fromLatin1(anterior);
        e.tipoAnterior = QString::fromLatin1(tipoAnterior);
        e.tipoNovo = QString::fromLatin1(tipoNovo);
        return e;
    };
    auto de090 = entrada("000", "1", "3");
    de090.transferenciaOuRegime = de090.situacao090 = true;
    auto de090Automatico = de090;
    de090Automatico.impostoAutomatico = true;
    auto recusada = entrada("000", "1", "");
    recusada.recusada = true;
    auto recusada5860 = recusada;
    recusada5860.pais5860 = true;
    auto fechada = entrada("040", "2", "1");
    fechada.notaFechada = true;
    auto igual = entrada("000", "1", "1");
    igual.mudou = false;
    const struct {
        const char* caso;
        EntradaSituacaoIcms e;
        bool validar, abre, para, habilitaCheck;
        std::optional<bool> caixa;
        O obs;
        bool zera;
    } casos[] = {
        {"untaxed to taxed checks the box", entrada("040", "2", "1"), true, false, false, false, true, O::Marca, true},
        {"taxed to untaxed refreshes from the box", entrada("000", "1", "2"), true, false, false, false, true, O::Clica, true},
        {"no previous situation runs the box's click", entrada("", "", "1"), true, false, false, false, true, O::Clica, true},
        {"taxed to taxed leaves the box", entrada("000", "1", "1"), true, false, false, false, true, O::Nada, true},
        {"090 of a transfer: no check, rate and base open, the box locked", de090, false, true, false, true, false, O::Clica, true},
        {"090 under automatic taxes: no check, nothing opened", de090Automatico, false, false, false, false, true, O::Clica, true},
        {"refused: stops", recusada, true, false, true, false, std::nullopt, O::Nada, false},
        {"refused on a 5860 company: goes on", recusada5860, true, false, false, false, true, O::Clica, true},
        {"a closed note disables the box", fechada, true, false, false, false, false, O::Nada, true},
        {"unchanged: the box as it is, the highlighted ICMS kept", igual, true, false, false, false, true, O::Nada, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const ResultadoSituacaoIcms r = SaiSituacaoIcms(c.e);
        EXPECT_EQ(r.validar, c.validar);
        EXPECT_EQ(r.abreAliquotaBase, c.abre);
        EXPECT_EQ(r.para, c.para);
        EXPECT_EQ(r.habilitaCheck, c.habilitaCheck);
        EXPECT_EQ(r.caixaObsHabilitada, c.caixa);
        EXPECT_EQ(r.obs, c.obs);
        EXPECT_EQ(r.zeraDestacado, c.zera);
    }
}

// The exempted ICMS's edits: the bulletin with a reason or the company's benefit, or a special
// regime, open the rate; without any of the three the fields are zeroed.
TEST(RegrasCamposItem, TheExemptionsEdits)
{
    const struct {
        bool solicita, motivo, exige, regime, caixa;
        bool aliquota, valor, zera;
    } casos[] = {
        {true, false, true, false, false, true, false, false},  {true, true, false, false, true, true, true, false},
        {true, false, false, false, false, false, false, false}, {false, false, false, true, false, true, false, false},
        {false, false, true, false, false, false, false, true},  {false, false, false, false, true, false, true, true},
        {false, true, false, false, false, false, false, false},
    };
    for (const auto& c : casos) {
        const EstadoDesoneracao d = HabilitaDesoneracao(c.solicita, c.motivo, c.exige, c.regime, c.caixa);
        EXPECT_EQ(d.aliquotaHabilitada, c.aliquota) << c.solicita << c.motivo << c.exige << c.regime;
        EXPECT_EQ(d.caixaHabilitada, c.aliquota);
        EXPECT_EQ(d.valorHabilitado, c.valor);
        EXPECT_EQ(d.zera, c.zera) << c.solicita << c.motivo << c.regime;
    }
}

// The highlighted ICMS's edit: open for a situation not taxed, closed for a taxed one, for an item
// without a situation and on a note cancelled, closed, awaiting analysis or denied.
TEST(RegrasCamposItem, TheHighlightedIcmsEditByTheTaxType)
{
    const struct {
        const char* situacaoNota;
        int tipo;
        bool aberto;
    } casos[] = {
        {"A", 2, true}, {"A", 3, true}, {"A", 0, true}, {"A", 1, false}, {"A", -1, false}, {"", 2, true},
        {"C", 2, false}, {"F", 2, false}, {"O", 2, false}, {"R", 2, false}, {"RC", 2, false}, {"P", 2, true},
    };
    for (const auto& c : casos)
        EXPECT_EQ(HabilitaIcmsDestacado(QString::fromLatin1(c.situacaoNota), c.tipo).habilitado, c.aberto)
            << c.situacaoNota << " " << c.tipo;
}
