// The title step's rules as tables, without a database: when the title dialog is shown and what it
// shows, its refusals, the values GERA_NOTA receives in each mode, the account's cost-object rule,
// and the printed observation block.
#include "integrations/freight/ImpressaoFrete.h"
#include "integrations/freight/RegrasFrete.h"

#include "frame/Texto.h"
#include "platform/Error.h"

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::integrations::freight;

namespace {

TEST(TituloFrete, TheFactsDecideTheDialogItsGroupsAndTheSidesPassed)
{
    const QString pagar = LegendaTituloPagar();
    const QString entrada = LegendaNotaEntrada();
    struct Caso {
        bool coligada, titulos, terceiros;
        int inclui;
        bool dialogo, grupoPagar, grupoReceber, vencimentoPagar;
        QString legenda;
        bool ladoPagar, ladoReceber;
    } casos[] = {
        // Neither affiliate nor outside payer, outside titles mode: no dialog, no side.
        {false, false, false, 0, false, true, false, false, entrada, false, false},
        // Affiliate outside titles mode: only the entry note's group, without due date; the payable side.
        {true, false, false, 1, true, true, false, false, entrada, true, false},
        {true, false, false, 0, true, false, false, false, entrada, true, false},
        // Titles mode: the payable title's group when the nature includes it, the receivable group.
        {false, true, false, 1, true, true, true, true, pagar, true, false},
        {false, true, false, 0, true, false, true, true, pagar, true, false},
        {true, true, false, 1, true, true, true, true, pagar, true, true},
        // An outside payer: the receivable group only, the receivable side only.
        {false, false, true, 1, true, false, true, false, entrada, false, true},
        {false, true, true, 1, true, false, true, true, pagar, false, true},
    };
    for (const Caso& c : casos) {
        const PlanoTitulo p = PlanejaTitulo({c.coligada, c.titulos, c.terceiros, c.inclui});
        const std::string caso = std::to_string(c.coligada) + std::to_string(c.titulos) + std::to_string(c.terceiros)
                                 + std::to_string(c.inclui);
        EXPECT_EQ(p.dialogo, c.dialogo) << caso;
        if (c.dialogo) {
            EXPECT_EQ(p.grupoPagar, c.grupoPagar) << caso;
            EXPECT_EQ(p.grupoReceber, c.grupoReceber) << caso;
            EXPECT_EQ(p.vencimentoPagar, c.vencimentoPagar) << caso;
            EXPECT_EQ(p.legendaPagar, c.legenda) << caso;
        }
        EXPECT_EQ(p.ladoPagar, c.ladoPagar) << caso;
        EXPECT_EQ(p.ladoReceber, c.ladoReceber) << caso;
    }
}

TEST(TituloFrete, TheDataAreRefusedForAMissingPayableCostObjectOrChargeSpecies)
{
    DadosTitulo completo;
    completo.objetoCustoPagar = QStringLiteral("10");
    completo.especieCobranca = QStringLiteral("3");
    DadosTitulo semCusto = completo;
    semCusto.objetoCustoPagar = QStringLiteral("  ");
    DadosTitulo semEspecie = completo;
    semEspecie.especieCobranca.clear();
    const QString custo = QStringLiteral("Objeto de custo do Titulo a Pagar/Nota Entrada não informado!\rO frete não será impresso.");
    const QString receber = QStringLiteral("Dados para o Titulo a Receber não informados!\rO frete não será impresso.");
    struct Caso {
        FatosTitulo fatos;
        DadosTitulo dados;
        QString mensagem; // empty: accepted
    } casos[] = {
        {{true, false, false, 1}, completo, {}},
        {{true, false, false, 1}, semCusto, custo},
        {{true, false, false, 0}, semCusto, {}},      // the nature does not include the payable title
        {{true, false, false, 1}, semEspecie, {}},    // affiliate outside titles mode needs no species
        {{true, true, false, 1}, semEspecie, receber},
        {{false, true, false, 0}, semEspecie, receber}, // demanded although that side is then unused
        {{false, false, true, 0}, semEspecie, receber},
        {{false, false, true, 1}, semCusto, {}},
    };
    for (const Caso& c : casos) {
        const std::optional<RecusaTitulo> r = RecusaDadosTitulo(c.fatos, c.dados);
        EXPECT_EQ(r ? r->mensagem : QString(), c.mensagem) << c.fatos.coligada << c.fatos.titulos << c.fatos.terceiros;
        if (r) { EXPECT_EQ(r->tipo, platform::MessageKind::Erro); }
    }
}

TEST(TituloFrete, GeraNotaReceivesTheSidesInUseAndZerosForTheOthers)
{
    const QDateTime agora(QDate(2026, 12, 28), QTime(9, 30, 15));
    DadosTitulo d;
    d.objetoCustoPagar = QStringLiteral("11");
    d.observacaoPagar = QStringLiteral("OBS PAGAR");
    d.vencimentoPagar = QDateTime(QDate(2027, 1, 10), QTime(9, 30));
    d.contaPagar = QStringLiteral("3101");
    d.objetoCustoReceber = QStringLiteral("12");
    d.especieCobranca = QStringLiteral("7");
    d.vencimentoReceber = QDateTime(QDate(2027, 1, 20), QTime(9, 30));
    d.observacaoReceber = QStringLiteral("OBS RECEBER");
    d.contaReceber = QStringLiteral("4101");

    // Affiliate in titles mode: both sides, the chosen due dates.
    ValoresGeraNota v = ValoresDaGeraNota({true, true, false, 1}, d, agora);
    EXPECT_EQ(v.objetoCustoPagar.toDouble(), 11);
    EXPECT_EQ(v.empenhoPagar.toDouble(), 3101);
    EXPECT_EQ(v.vencimentoPagar, d.vencimentoPagar);
    EXPECT_EQ(v.observacao, "OBS PAGAR");
    EXPECT_EQ(v.objetoCustoReceber.toDouble(), 12);
    EXPECT_EQ(v.especieCobrancaReceber, "7");
    EXPECT_EQ(v.vencimentoReceber, d.vencimentoReceber);
    EXPECT_EQ(v.observacaoReceber, "OBS RECEBER");
    EXPECT_EQ(v.empenhoReceber, "4101");

    // Affiliate outside titles mode: the entry note, due now; no receivable side.
    v = ValoresDaGeraNota({true, false, false, 1}, d, agora);
    EXPECT_EQ(v.empenhoPagar.toDouble(), 3101);
    EXPECT_EQ(v.vencimentoPagar, agora);
    EXPECT_EQ(v.objetoCustoReceber.toDouble(), 0);
    EXPECT_EQ(v.especieCobrancaReceber, "0");
    EXPECT_EQ(v.empenhoReceber, "0");
    EXPECT_EQ(v.vencimentoReceber, agora);
    EXPECT_TRUE(v.observacaoReceber.isEmpty());

    // An outside payer: no payable side, whatever the mode.
    v = ValoresDaGeraNota({false, true, true, 1}, d, agora);
    EXPECT_EQ(v.empenhoPagar.toDouble(), 0);
    EXPECT_EQ(v.objetoCustoPagar.toDouble(), 0);
    EXPECT_EQ(v.vencimentoPagar, agora);
    EXPECT_TRUE(v.observacao.isEmpty());
    EXPECT_EQ(v.especieCobrancaReceber, "7");

    // Neither: GERA_NOTA still runs, with no side.
    v = ValoresDaGeraNota({false, false, false, 0}, d, agora);
    EXPECT_EQ(v.empenhoPagar.toDouble(), 0);
    EXPECT_EQ(v.especieCobrancaReceber, "0");

    // An empty cost object goes as Null; an empty or non-numeric account of a side in use is a
    // conversion error.
    DadosTitulo semCusto = d;
    semCusto.objetoCustoPagar.clear();
    semCusto.objetoCustoReceber.clear();
    v = ValoresDaGeraNota({true, true, false, 1}, semCusto, agora);
    EXPECT_TRUE(v.objetoCustoPagar.isNull());
    EXPECT_TRUE(v.objetoCustoReceber.isNull());
    for (const char* conta : {"", "31A"}) {
        DadosTitulo ruim = d;
        ruim.contaPagar = QString::fromLatin1(conta);
        EXPECT_THROW(ValoresDaGeraNota({true, false, false, 1}, ruim, agora), platform::Error) << conta;
        EXPECT_NO_THROW(ValoresDaGeraNota({false, false, true, 1}, ruim, agora)) << "the side is not used";
    }
}

TEST(TituloFrete, TheAccountsCostCentresDecideTheSidesCostObject)
{
    struct Caso {
        std::optional<int> possui;
        int vinculados;
        CustoDaConta regra;
    } casos[] = {
        {1, 1, CustoDaConta::Preenche}, {1, 0, CustoDaConta::Editavel}, {1, 2, CustoDaConta::Editavel},
        {0, 1, CustoDaConta::Limpa},    {std::nullopt, 0, CustoDaConta::Limpa},
    };
    for (const Caso& c : casos) EXPECT_EQ(RegraCustoDaConta(c.possui, c.vinculados), c.regra) << c.possui.value_or(-1) << c.vinculados;
}

TEST(TituloFrete, RemoveCharBlanksTheBreaksWithinTheTrimmedLength)
{
    EXPECT_EQ(frame::RemoveChar(QStringLiteral("A\r\nB\nC")), "A  B C");
    // Only the first n characters, n the trimmed length: a break at the end of a text with
    // leading blanks stays.
    EXPECT_EQ(frame::RemoveChar(QStringLiteral("  AB\n")), "  AB\n");
    EXPECT_EQ(frame::RemoveChar(QStringLiteral("AB\n")), "AB\n");
    EXPECT_EQ(frame::RemoveChar(QString()), "");
}

TEST(TituloFrete, TheObservationBlockJoinsTheTextAndTheInsurance)
{
    struct Caso {
        ObservacaoFrete o;
        QString texto;
    } casos[] = {
        {{QStringLiteral("CARGA\r\nREFRIGERADA"), {}, {}, {}, {}, 0}, QStringLiteral("CARGA  REFRIGERADA")},
        {{QStringLiteral("CARGA"), QStringLiteral("04567890"), QStringLiteral("SEGURA SA"), QStringLiteral("AP-1"),
          QStringLiteral("AV 9"), 3},
         QStringLiteral("CARGA RNTRC 04567890 SEGURADORA SEGURA SA APOLICE AP-1 AVERBACAO AV 9 RESPONSAVEL SEGURO DESTINATARIO")},
        // Without an insurer no responsible party; blank values are left out.
        {{QStringLiteral("CARGA"), QStringLiteral("  "), {}, QStringLiteral("AP-1"), {}, 3}, QStringLiteral("CARGA APOLICE AP-1")},
        {{{}, {}, QStringLiteral("X"), {}, {}, 5}, QStringLiteral("SEGURADORA X RESPONSAVEL SEGURO TOMADOR DO SERVICO")},
        {{{}, {}, QStringLiteral("X"), {}, {}, 0}, QStringLiteral("SEGURADORA X RESPONSAVEL SEGURO REMETENTE")},
        {{{}, {}, QStringLiteral("X"), {}, {}, 7}, QStringLiteral("SEGURADORA X RESPONSAVEL SEGURO")},
        {{{}, {}, QStringLiteral("X"), {}, {}, QVariant()}, QStringLiteral("SEGURADORA X RESPONSAVEL SEGURO")},
    };
    for (const Caso& c : casos) EXPECT_EQ(TextoObservacaoImpressa(c.o), c.texto);

    // 400 characters: 54, then six of 56, nothing past the 390th.
    QString longo;
    for (int i = 0; i < 400; ++i) longo += QChar(u'A' + i % 26);
    const QStringList linhas = LinhasObservacaoImpressa(longo);
    ASSERT_EQ(linhas.size(), 7);
    EXPECT_EQ(linhas[0], longo.left(54));
    for (int i = 1; i < 7; ++i) EXPECT_EQ(linhas[i], longo.mid(54 + (i - 1) * 56, 56)) << i;
    EXPECT_EQ(linhas.join(QString()), longo.left(390));
}

} // namespace
