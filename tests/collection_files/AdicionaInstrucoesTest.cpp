// Which pending instructions each way of adding takes into a remittance.
#include "RemessaFixture.h"
#include "collection_files/remessa/AdicionaInstrucoes.h"
#include "frame/ClausulaIn.h"
#include "platform/Error.h"

#include <gtest/gtest.h>

#include <set>

using namespace tulva;

namespace {

// Titles 1-99 and their instructions (key = title * 10 + n), remittance 1 (bank 237, account
// 100, 05/03/2026) to add to, and remittance 90 already sent before.
class AdicionaInstrucoes : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        auto b = test::SessaoRemessa();
        test::CriaCadastrosRemessa(*b);
        if (b->scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.remessa WHERE sequencial_remessa = 1")).toInt()) return;
        auto& banco = *b;
        test::CriaRemessa(banco, 1, 1);
        test::CriaRemessa(banco, 90, 90, QStringLiteral("2026-02-01 08:00:00"));
        test::CriaTitulo(banco, 1);                      // open, plain
        test::CriaInstrucao(banco, 10, 1, 1);
        test::CriaTitulo(banco, 2, 100, QStringLiteral("data_baixa = '2026-03-01'")); // settled before the remittance
        test::CriaInstrucao(banco, 20, 2, 1);            //   an entry: no
        test::CriaInstrucao(banco, 21, 2, 2);            //   the company's bank write-off: yes
        test::CriaTitulo(banco, 3);
        test::CriaInstrucao(banco, 30, 3, 5);            // never sent to this bank
        test::CriaTitulo(banco, 4);
        test::CriaInstrucao(banco, 40, 4, 3);            // kind the bank does not map
        test::CriaTitulo(banco, 5);
        test::CriaInstrucao(banco, 50, 5, 7);            // waits for an entry confirmation it lacks
        test::CriaTitulo(banco, 6);
        test::CriaInstrucao(banco, 60, 6, 7);            // waits, and the title's entry was confirmed
        test::CriaInstrucao(banco, 61, 6, 8, 90);
        test::CriaTitulo(banco, 7);
        test::CriaInstrucao(banco, 70, 7, 1, 90);        // already in a remittance
        test::CriaTitulo(banco, 8);                      // invoice not authorised; order on an open load
        test::CriaInstrucao(banco, 80, 8, 1);
        test::CriaTitulo(banco, 9);                      // a later due-date change supersedes the entry
        test::CriaInstrucao(banco, 90, 9, 1);
        test::CriaInstrucao(banco, 91, 9, 6, {}, QStringLiteral("2026-03-03 00:00:00"), QStringLiteral("10/04/2026"));
        test::CriaTitulo(banco, 10, 100, QStringLiteral("sequencial_conta_corrente = 101")); // another account
        test::CriaInstrucao(banco, 100, 10, 1);
        test::CriaTitulo(banco, 11, 100, QStringLiteral("sequencial_especie_titulo = 2"));   // species not sent
        test::CriaInstrucao(banco, 110, 11, 1);
        test::CriaTitulo(banco, 12);                     // authorised invoice; order on a closed load
        test::CriaInstrucao(banco, 120, 12, 1);
        test::CriaTitulo(banco, 15, 100, QStringLiteral("sequencial_bordero = 50"));
        test::CriaInstrucao(banco, 150, 15, 1);
        test::CriaTitulo(banco, 16, 100, QStringLiteral("id_especie_cobranca = 2")); // company prints, no number yet
        test::CriaInstrucao(banco, 160, 16, 1);
        test::CriaTitulo(banco, 17, 100, QStringLiteral("situacao_aprovacao = 'P'")); // waiting for approval
        test::CriaInstrucao(banco, 170, 17, 1);
        test::ExecutaScript(banco, QStringLiteral(R"(
          INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, situacao, forma_emissao) VALUES (80, 'P', 1), (120, 'A', 1);
          INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, situacao, id_nota_fiscal, sequencial_pedido)
          VALUES (80, 80, 'N', 80, 800), (120, 120, 'N', 120, 1200);
          INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
          VALUES (8, 80, 800), (12, 120, 1200);
          INSERT INTO tulva_ven.romaneio (sequencial_romaneio, data_baixa) VALUES (900, NULL), (901, '2026-03-04');
          INSERT INTO tulva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido) VALUES (900, 800), (901, 1200);
          INSERT INTO tulva_fin.bordero (sequencial_bordero, data, codigo_empresa) VALUES (50, '2026-03-02', 1);
        )"));
    }

    static cob::remessa::AdicaoInstrucoes adicao(cob::remessa::ModoAdicao modo)
    {
        cob::remessa::AdicaoInstrucoes a;
        a.modo = modo;
        a.remessa = 1;
        a.codigoBanco = 237;
        a.contaCorrente = 100;
        a.dataRemessa = QDateTime(QDate(2026, 3, 5), QTime(8, 30));
        a.empresaRemessa = 1;
        a.empresaSelecionada = 1;
        a.tipoRemessa = QStringLiteral("TM");
        return a;
    }

    // Runs the addition and undoes it; the instructions of this fixture it took.
    static std::set<int> tomadas(const cob::remessa::AdicaoInstrucoes& a, int* bordero = nullptr)
    {
        auto banco = test::SessaoRemessa();
        banco->begin();
        cob::remessa::AdicionaInstrucoes(*banco, a);
        std::set<int> r;
        const auto q = banco->exec(QStringLiteral(
            "SELECT sequencial_instrucao_receber, sequencial_bordero FROM tulva_fin.instrucao_titulo "
            "WHERE sequencial_remessa = 1 AND sequencial_titulo_receber < 100"));
        for (int i = 0; i < q.rowCount(); ++i) {
            r.insert(q.value(i, 0).toInt());
            if (bordero) *bordero = q.value(i, 1).toInt();
        }
        banco->rollback();
        return r;
    }
};

TEST_F(AdicionaInstrucoes, EachModeTakesWhatItsRulesAdmit)
{
    struct Caso {
        const char* nome;
        cob::remessa::AdicaoInstrucoes adicao;
        std::set<int> esperado;
    };
    auto periodo = adicao(cob::remessa::ModoAdicao::Periodo);
    periodo.dataInicio = QDate(2026, 3, 1);
    periodo.dataFim = QDate(2026, 3, 3);
    auto diaSemHora = periodo;  // instructions of the end day after midnight fall outside
    diaSemHora.dataInicio = diaSemHora.dataFim = QDate(2026, 3, 2);
    auto invertido = periodo;
    invertido.dataInicio = QDate(2026, 3, 3);
    invertido.dataFim = QDate(2026, 3, 1);
    auto titulo = adicao(cob::remessa::ModoAdicao::TituloAvulso);
    titulo.numeroTitulo = QStringLiteral("T001-1");
    auto tituloVazio = adicao(cob::remessa::ModoAdicao::TituloAvulso);
    auto bordero = adicao(cob::remessa::ModoAdicao::Bordero);
    bordero.bordero = QStringLiteral(" 50 ");
    auto especie = adicao(cob::remessa::ModoAdicao::Todas);
    especie.filtraEspecie = true;
    especie.especie = QStringLiteral("DM");
    auto web = adicao(cob::remessa::ModoAdicao::Todas);
    web.tipoRemessa = QStringLiteral("PM");
    web.listaVazia = false;
    web.instrucaoLista = 2;
    auto webVazia = web;
    webVazia.listaVazia = true;
    auto todas = std::set<int>{10, 21, 40, 60, 91, 120, 150};
    // The web-service wizard, one kind at a time.
    const auto assistente = [&](cob::remessa::ModoAdicao modo, int tipo) {
        auto a = adicao(modo);
        a.assistente = true;
        a.tipoRemessa = QStringLiteral("PM");
        a.instrucaoLista = tipo;
        return a;
    };
    auto assistentePeriodo = assistente(cob::remessa::ModoAdicao::Periodo, 1);
    assistentePeriodo.dataInicio = periodo.dataInicio;
    assistentePeriodo.dataFim = periodo.dataFim;

    const Caso casos[] = {
        {"Todas", adicao(cob::remessa::ModoAdicao::Todas), todas},
        // Gate B refuses the unmapped kind 40; no rule 15, so the superseded entry 90 is taken.
        {"Periodo", periodo, {10, 21, 60, 90, 91, 120, 150}},
        {"Periodo of one day", diaSemHora, {}},
        {"Periodo upside down", invertido, {}},
        {"Titulo", titulo, {10}},
        {"Titulo without number", tituloVazio, {}},
        {"Bordero", bordero, {150}},
        // Titles on no load at all come without the invoice rule; 80's order is on an open load.
        {"Pastas fechadas", adicao(cob::remessa::ModoAdicao::PastasFechadas), todas},
        {"Todas of species DM", especie, todas},
        {"Web account keeps its kind", web, {21}},
        {"Web account, empty remittance", webVazia, todas},
        // The wizard takes the title waiting for approval (170), refuses a kind the bank does not
        // map in every mode (gate form B), and in closed folders counts only a later alteration
        // of the same kind as superseding (90 stays).
        {"Wizard, Todas", assistente(cob::remessa::ModoAdicao::Todas, 1), {10, 120, 150, 170}},
        {"Wizard, Periodo", assistentePeriodo, {10, 90, 120, 150, 170}},
        {"Wizard, unmapped kind", assistente(cob::remessa::ModoAdicao::Todas, 3), {}},
        {"Wizard, Pastas fechadas", assistente(cob::remessa::ModoAdicao::PastasFechadas, 1), {10, 90, 120, 150, 170}},
        {"Wizard, the bank's write-off of a settled title", assistente(cob::remessa::ModoAdicao::Todas, 2), {21}},
    };
    for (const Caso& c : casos) EXPECT_EQ(tomadas(c.adicao), c.esperado) << c.nome;
}

TEST_F(AdicionaInstrucoes, BorderoModeWritesTheBorderoOnTheInstruction)
{
    auto a = adicao(cob::remessa::ModoAdicao::Bordero);
    a.bordero = QStringLiteral("50");
    int bordero = 0;
    EXPECT_EQ(tomadas(a, &bordero), std::set<int>{150});
    EXPECT_EQ(bordero, 50);
}

TEST_F(AdicionaInstrucoes, RefusalsWriteNothing)
{
    struct Caso {
        cob::remessa::AdicaoInstrucoes adicao;
        const char* mensagem;
    };
    auto especie = adicao(cob::remessa::ModoAdicao::Todas);
    especie.filtraEspecie = true;
    especie.especie = QStringLiteral("XX");
    auto borderoVazio = adicao(cob::remessa::ModoAdicao::Bordero);
    borderoVazio.bordero = QStringLiteral("  ");
    auto borderoTexto = adicao(cob::remessa::ModoAdicao::Bordero);
    borderoTexto.bordero = QStringLiteral("5O");
    // The remittance holds title 1's entry (account 100); title 10 is of account 101.
    auto outraConta = adicao(cob::remessa::ModoAdicao::TituloAvulso);
    outraConta.numeroTitulo = QStringLiteral("T010-1");
    outraConta.listaVazia = false;
    const Caso casos[] = {
        {especie, "Espécie inexistente !"},
        {borderoVazio, "Borderô não informado!"},
        {borderoTexto, "'5O' não é um número válido"},
        {outraConta, "A conta da instrução a ser inserida é diferente das que já foram inseridas !"},
    };
    for (const Caso& c : casos) {
        auto banco = test::SessaoRemessa();
        banco->begin();
        banco->execute(QStringLiteral("UPDATE tulva_fin.instrucao_titulo SET sequencial_remessa = 1 WHERE sequencial_instrucao_receber = 10"));
        try {
            cob::remessa::AdicionaInstrucoes(*banco, c.adicao);
            ADD_FAILURE() << "accepted: " << c.mensagem;
        } catch (const platform::Error& e) {
            EXPECT_STREQ(e.what(), c.mensagem);
        }
        EXPECT_EQ(banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.instrucao_titulo WHERE sequencial_remessa = 1")).toInt(), 1);
        banco->rollback();
    }
}

TEST_F(AdicionaInstrucoes, TitleOfTheSameAccountPassesTheAccountCheck)
{
    auto banco = test::SessaoRemessa();
    banco->begin();
    banco->execute(QStringLiteral("UPDATE tulva_fin.instrucao_titulo SET sequencial_remessa = 1 WHERE sequencial_instrucao_receber = 10"));
    auto a = adicao(cob::remessa::ModoAdicao::TituloAvulso);
    a.numeroTitulo = QStringLiteral("T012-1");
    a.listaVazia = false;
    EXPECT_EQ(cob::remessa::AdicionaInstrucoes(*banco, a), 1);
    banco->rollback();
}

// The dialog's title and borderô lookups read the bank and company from selection keys 1 and 2.
TEST_F(AdicionaInstrucoes, LookupsOfferTheTitlesAndBorderosTheRemittanceCouldTake)
{
    const auto oferecidos = [](double banco, double empresa, const QString& sql, const QString& coluna) {
        auto b = test::SessaoRemessa();
        b->begin();
        frame::GravaClausulaIn(*b, 1, banco);
        frame::GravaClausulaIn(*b, 2, empresa);
        const auto r = b->exec(QStringLiteral("SELECT \"%1\" FROM (%2) p ORDER BY 1").arg(coluna, sql));
        QStringList l;
        for (int i = 0; i < r.rowCount(); ++i) l << r.value(i, 0).toString();
        b->rollback();
        return l;
    };
    // Only this fixture's titles (keys below 100); the other programs' tests add their own.
    const QString titulos = QStringLiteral("SELECT * FROM (%1) t WHERE \"Chave\" < 100").arg(cob::remessa::SqlPesquisaTituloAdicao());
    // Not offered: 2 settled, 7 with nothing pending, 8 without an authorised invoice, 11 of a
    // species not sent, 16 printed by the company without a bank number yet.
    EXPECT_EQ(oferecidos(237, 1, titulos, QStringLiteral("Número Título")),
              (QStringList{"T001-1", "T003-1", "T004-1", "T005-1", "T006-1", "T009-1", "T010-1", "T012-1", "T015-1"}));
    // The wizard's lookup offers the title waiting for approval too.
    const QString doAssistente =
        QStringLiteral("SELECT * FROM (%1) t WHERE \"Chave\" < 100").arg(cob::remessa::SqlPesquisaTituloAdicao(true));
    EXPECT_EQ(oferecidos(237, 1, doAssistente, QStringLiteral("Número Título")),
              (QStringList{"T001-1", "T003-1", "T004-1", "T005-1", "T006-1", "T009-1", "T010-1", "T012-1", "T015-1", "T017-1"}));
    EXPECT_TRUE(oferecidos(1, 1, titulos, QStringLiteral("Número Título")).isEmpty());
    EXPECT_TRUE(oferecidos(237, 2, titulos, QStringLiteral("Número Título")).isEmpty());
    EXPECT_EQ(oferecidos(237, 1, cob::remessa::SqlPesquisaBorderoAdicao(), QStringLiteral("Borderô")), QStringList{"50"});
    EXPECT_TRUE(oferecidos(237, 2, cob::remessa::SqlPesquisaBorderoAdicao(), QStringLiteral("Borderô")).isEmpty());
    EXPECT_EQ(oferecidos(237, 1, cob::remessa::SqlPesquisaEspecieAdicao(), QStringLiteral("Código")), (QStringList{"CH", "DM"}));
}

} // namespace
