// The boleto homologation key on the seeded titles: stored while the pair is in homologation,
// compared once it is homologated; a divergence stops its title (reported, or raised in a batch).
#include "BoletoIssuingSupport.h"
#include "boleto_issuing/ConsultaBoleto.h"
#include "boleto_issuing/HomologacaoBoleto.h"
#include "boleto_issuing/TF_eDocImpressaoBoleto.h"
#include "frame/ClausulaIn.h"
#include "frame/Homologacao.h"
#include "frame/TDataModule_Library.h"
#include "frame/TF_Preview.h"
#include "frame/TF_Rel_DivergenciaHomologacao.h"
#include "frame/Texto.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/MemDataset.h"
#include "platform/Query.h"
#include "platform/printing/Report.h"
#include "support/ScriptedUi.h"

using namespace tulva;
using namespace tulva::boleto_issuing;

namespace {

const QDate kHoje(2026, 4, 15);
const QString kEmHomologacao = QStringLiteral("ATENÇÃO! Conta Corrente em Homologação!");
const QString kChaveInvalida =
    QStringLiteral("Chave inválida! Não é possível gerar o boleto porque a parametrização homologada foi alterada!");
const QString kQuantidade = QStringLiteral("Houve Alteração na quantidade de registro que compõem a chave de homologação!");

// Title 6003 (bank 741, account 613 on agency "0613", species 601) and title 6004 (account 614,
// species 603). The pair of 6003 gets homologation record 9601.
class HomologacaoBoleto : public test::TitulosBoleto {
protected:
    void SetUp() override
    {
        TitulosBoleto::SetUp();
        limpa();
    }
    // The other programs' runs find the seed's titles and accounts as they were.
    void TearDown() override
    {
        limpa();
        TitulosBoleto::TearDown();
    }
    void limpa()
    {
        banco().execute(QStringLiteral(
            "DO $x$ BEGIN "
            "DELETE FROM tulva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber BETWEEN 6001 AND 6013; "
            "UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = NULL, linha_digitavel_boleto = NULL, "
            "situacao_aprovacao = NULL WHERE sequencial_titulo_receber IN (6003, 6004); "
            "UPDATE tulva_fin.agencia SET codigo_agencia = '0613' WHERE sequencial_agencia = 613; "
            "DELETE FROM tulva_fin.homologacao_boleto WHERE sequencial_conta_corrente IN (613, 614); "
            "DELETE FROM tulva_fin.historico_homologacao WHERE sequencial_conta_corrente IN (613, 614); "
            "END $x$"));
    }

    void registro(const QVariant& homologado, const QVariant& versao = {})
    {
        banco().execute(QStringLiteral(R"(
            INSERT INTO tulva_fin.homologacao_boleto (id_homologacao_boleto, id_especie_cobranca, sequencial_conta_corrente,
                                                      homologado, versao_chave_boleto)
            VALUES (9601, 601, 613, :homologado, :versao))"),
            {{QStringLiteral("homologado"), homologado}, {QStringLiteral("versao"), versao}});
    }
    // The key stored by a boleto of the pair in homologation, then the pair homologated; the
    // title made ready for another boleto.
    void guardaChaveEHomologa()
    {
        registro(QStringLiteral("0"));
        {
            test::ScriptedUi ui;
            ASSERT_TRUE(gera({6003}));
        }
        banco().execute(QStringLiteral(
            "DO $x$ BEGIN "
            "UPDATE tulva_fin.homologacao_boleto SET homologado = 'S' WHERE id_homologacao_boleto = 9601; "
            "DELETE FROM tulva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 6003; "
            "UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = NULL WHERE sequencial_titulo_receber = 6003; "
            "END $x$"));
    }
    QString chaveGuardada()
    {
        const QString cifrada = valor(QStringLiteral("SELECT chave_boleto FROM tulva_fin.homologacao_boleto WHERE id_homologacao_boleto = 9601")).toString();
        return cifrada.isEmpty() ? QString() : frame::Criptografa(QStringLiteral("D"), cifrada, QString());
    }
    // Runs the manual generation of the titles; false when it raised. The form's divergence flag
    // and check number as the run left them.
    bool gera(std::initializer_list<int> titulos, bool lote = false, QString* erro = nullptr, bool* divergencia = nullptr,
              double* verificacao = nullptr)
    {
        seleciona(10, titulos);
        TF_eDocImpressaoBoleto form;
        form.Faturamento = 1;
        form.ImpressaoBoletoPelaTelaTituloReceber = lote;
        bool ok = true;
        try {
            form.GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, kHoje, {}, true, true, false);
        } catch (const platform::Error& e) {
            ok = false;
            if (erro) *erro = e.message();
        }
        if (divergencia) *divergencia = form.VDivergenciaHomologacao;
        if (verificacao) *verificacao = form.VerificacaoHomologacao;
        return ok;
    }
};

// The key of a title in homologation: 58 values, the title query's columns, the parameters and
// the account data the filling kept, in their places.
TEST_F(HomologacaoBoleto, PairInHomologationStoresTheKeyOfEveryBoleto)
{
    registro(QVariant()); // homologado empty: becomes 0
    test::ScriptedUi ui;
    ASSERT_TRUE(gera({6003}));
    EXPECT_EQ(ui.texts(), QStringList{kEmHomologacao});
    EXPECT_EQ(ui.messages().value(0).title(), QStringLiteral(".:: Advertência ::."));
    EXPECT_EQ(boletos(6003), 1);
    const QStringList partes = chaveGuardada().split(u'|');
    ASSERT_EQ(partes.size(), 58);
    EXPECT_EQ(partes[0], QString());                // NUMERO_DOCUMENTO_BOLETO: bank 741 has none
    EXPECT_EQ(partes[8], QStringLiteral("601"));    // CARTEIRA
    EXPECT_EQ(partes[9], QStringLiteral("14"));     // CARTEIRA_IMPRESSAO
    EXPECT_EQ(partes[20], QStringLiteral("778899")); // CODIGO_CEDENTE
    EXPECT_EQ(partes[24], QStringLiteral("613"));   // SEQ_CONTA_CORRENTE_DEFAULT
    EXPECT_EQ(partes[25], QStringLiteral("4444"));  // CONTA_CORRENTE_DEFAULT
    EXPECT_EQ(partes[46], QStringLiteral("0613"));  // the agency, first of the six account values
    EXPECT_EQ(partes[47], QStringLiteral("3"));
    EXPECT_EQ(partes[44], QString());               // no correspondent account
    const auto r = banco().exec(QStringLiteral(
        "SELECT homologado, versao_chave_boleto, usuario_chave_boleto IS NOT NULL, data_chave_boleto IS NOT NULL "
        "FROM tulva_fin.homologacao_boleto WHERE id_homologacao_boleto = 9601"));
    EXPECT_EQ(r.value(0, 0).toString(), QStringLiteral("0"));
    EXPECT_EQ(r.value(0, 1).toInt(), 1);
    EXPECT_TRUE(r.value(0, 2).toBool());
    EXPECT_TRUE(r.value(0, 3).toBool());

    // Every boleto rewrites it and adds a history row of type "B".
    banco().execute(QStringLiteral("UPDATE tulva_fin.agencia SET codigo_agencia = '0699' WHERE sequencial_agencia = 613"));
    ASSERT_TRUE(gera({6003}));
    EXPECT_EQ(chaveGuardada().split(u'|').value(46), QStringLiteral("0699"));
    EXPECT_EQ(valor(QStringLiteral("SELECT string_agg(tipo || sequencial_titulo_receber::text || coalesce(sequencial_remessa::text, '-'), ',') "
                                   "FROM tulva_fin.historico_homologacao WHERE sequencial_conta_corrente = 613")).toString(),
              QStringLiteral("B6003-,B6003-"));

    // A record of another key version gets no key built: an empty one is stored, in its version.
    banco().execute(QStringLiteral("UPDATE tulva_fin.homologacao_boleto SET versao_chave_boleto = 2 WHERE id_homologacao_boleto = 9601"));
    ASSERT_TRUE(gera({6003}));
    EXPECT_TRUE(chaveGuardada().isEmpty());
    EXPECT_EQ(valor(QStringLiteral("SELECT versao_chave_boleto FROM tulva_fin.homologacao_boleto WHERE id_homologacao_boleto = 9601")).toInt(), 2);
    EXPECT_EQ(boletos(6003), 3);
}

// Once homologated, each case of the stored key against the current settings; a title that
// diverges is stopped (no boleto, its number undone), the others of the run go on.
TEST_F(HomologacaoBoleto, HomologatedPairIsComparedAndADivergenceStopsItsTitle)
{
    struct Caso {
        const char* nome;
        const char* homologado;  // the record's homologado once the key is stored
        const char* depois;      // what changes after the key was stored
        bool gerado;             // title 6003 gets its boleto
        QStringList divergencias; // caption|old|new, as the report shows them
        QStringList mensagens;
    } casos[] = {
        {"unchanged", "S", "", true, {}, {}},
        {"agency changed", "S", "UPDATE tulva_fin.agencia SET codigo_agencia = '0699' WHERE sequencial_agencia = 613", false,
         {QStringLiteral("Agencia Default|0613|0699")}, {kChaveInvalida}},
        {"no stored key", "S", "UPDATE tulva_fin.homologacao_boleto SET chave_boleto = NULL WHERE id_homologacao_boleto = 9601",
         false, {QStringLiteral("ALTERAÇÃO NA QUANTIDADE DE REGISTRO QUE COMPÕEM A CHAVE|-1|57")}, {kQuantidade, kChaveInvalida}},
        // A key of another version is not rebuilt, so nothing is compared.
        {"another version", "S",
         "UPDATE tulva_fin.homologacao_boleto SET versao_chave_boleto = 2 WHERE id_homologacao_boleto = 9601; "
         "UPDATE tulva_fin.agencia SET codigo_agencia = '0699' WHERE sequencial_agencia = 613",
         true, {}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        platform::Transaction t(banco());
        guardaChaveEHomologa();
        if (*c.depois) banco().execute(QStringLiteral("DO $x$ BEGIN %1; END $x$").arg(QString::fromLatin1(c.depois)));
        const int historico = valor(QStringLiteral("SELECT count(*) FROM tulva_fin.historico_homologacao")).toInt();

        test::ScriptedUi ui;
        QStringList relatorio;
        ui.onModal([&](QDialog& d) {
            // The report shows the check's rows, which exist while it is shown.
            EXPECT_NE(dynamic_cast<frame::TF_Preview*>(&d), nullptr);
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Divergências Homologação Boleto"));
            const auto r = banco().exec(QStringLiteral(
                "SELECT campo_alterado || '|' || valor_antigo || '|' || valor_novo, sequencial_titulo_receber "
                "FROM tulva_fin.divergencia_homologacao_boleto WHERE sequencial_conta_corrente = 613"));
            for (int i = 0; i < r.rowCount(); ++i) {
                relatorio.append(r.value(i, 0).toString());
                EXPECT_EQ(r.value(i, 1).toInt(), 6003);
            }
            return int(QDialog::Accepted);
        });
        ASSERT_TRUE(gera({6003, 6004}));
        EXPECT_EQ(boletos(6003), c.gerado ? 1 : 0);
        EXPECT_EQ(boletos(6004), 1);
        EXPECT_EQ(valor(QStringLiteral("SELECT numero_titulo_banco IS NOT NULL FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 6003")).toBool(),
                  c.gerado);
        EXPECT_EQ(ui.texts(), c.mensagens);
        EXPECT_EQ(ui.modalRuns(), c.divergencias.isEmpty() ? 0 : 1);
        // Nothing is stored once homologated, and the check's rows do not outlive it.
        EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM tulva_fin.historico_homologacao")).toInt(), historico);
        EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM tulva_fin.divergencia_homologacao_boleto WHERE sequencial_conta_corrente = 613")).toInt(), 0);
        EXPECT_EQ(relatorio, c.divergencias);
        t.rollback();
    }
}

// In a batch over the title list the divergence is raised for the caller to record, with
// VDivergenciaHomologacao set; the title gets nothing and no window is shown. The check's rows
// outlive the title's undone unit, under the number the form leaves, so that the caller reports
// them after the run and then removes them: with or without a transaction of its own.
TEST_F(HomologacaoBoleto, BatchRunRaisesTheDivergenceAndLeavesItsRowsToTheCaller)
{
    guardaChaveEHomologa();
    banco().execute(QStringLiteral("UPDATE tulva_fin.agencia SET codigo_agencia = '0699' WHERE sequencial_agencia = 613"));
    for (bool transacaoDoChamador : {false, true}) {
        SCOPED_TRACE(transacaoDoChamador);
        std::unique_ptr<platform::Transaction> chamador;
        if (transacaoDoChamador) chamador = std::make_unique<platform::Transaction>(banco());
        test::ScriptedUi ui;
        QString erro;
        bool divergencia = false;
        double verificacao = 0;
        EXPECT_FALSE(gera({6003}, true, &erro, &divergencia, &verificacao));
        EXPECT_EQ(erro, kChaveInvalida);
        EXPECT_TRUE(divergencia);
        EXPECT_TRUE(ui.messages().isEmpty());
        EXPECT_EQ(ui.modalRuns(), 0);
        EXPECT_EQ(boletos(6003), 0);
        EXPECT_TRUE(valor(QStringLiteral("SELECT numero_titulo_banco FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 6003")).isNull());
        ASSERT_NE(verificacao, 0);

        // The caller's report of that check shows the changed agency.
        QStringList relatorio;
        ui.onModal([&](QDialog&) {
            const auto r = banco().exec(QStringLiteral(
                "SELECT campo_alterado || '|' || valor_antigo || '|' || valor_novo || '|' || sequencial_titulo_receber "
                "FROM tulva_fin.divergencia_homologacao_boleto WHERE id_verificacao = :v"),
                                        {{QStringLiteral("v"), verificacao}});
            for (int i = 0; i < r.rowCount(); ++i) relatorio.append(r.value(i, 0).toString());
            return int(QDialog::Accepted);
        });
        frame::TF_Rel_DivergenciaHomologacao(verificacao, QStringLiteral("Divergências Homologação Boleto"),
                                             frame::DataModule_Library->Data_Base)
            .Pr_ImprimeDivergenciaHomologacao();
        EXPECT_EQ(ui.modalRuns(), 1);
        EXPECT_EQ(relatorio, QStringList{QStringLiteral("Agencia Default|0613|0699|6003")});

        // Reported, the caller removes them.
        frame::LimpaDivergenciasHomologacao(banco(), verificacao);
        EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM tulva_fin.divergencia_homologacao_boleto WHERE sequencial_conta_corrente = 613")).toInt(), 0);
    }
    // A run whose titles do not diverge leaves no check to report.
    banco().execute(QStringLiteral("UPDATE tulva_fin.agencia SET codigo_agencia = '0613' WHERE sequencial_agencia = 613"));
    bool divergencia = true;
    double verificacao = -1;
    EXPECT_TRUE(gera({6003}, true, nullptr, &divergencia, &verificacao));
    EXPECT_FALSE(divergencia);
    EXPECT_EQ(verificacao, 0);
    EXPECT_EQ(boletos(6003), 1);
}

// Two sessions checking the same diverging pair at once: each check counts and removes only its
// own rows, inside transactions that are both still open.
TEST_F(HomologacaoBoleto, TwoSessionsCheckingAtOnceKeepTheirOwnDivergences)
{
    guardaChaveEHomologa();
    banco().execute(QStringLiteral("UPDATE tulva_fin.agencia SET codigo_agencia = '0699' WHERE sequencial_agencia = 613"));
    seleciona(10, {6003});
    platform::Query titulo(frame::DataModule_Library->Data_Base);
    AbreConsultaBoleto(titulo, SqlBoletoLaser(), {CriterioTitulos()}, 0, kHoje, QStringLiteral(" ORDER BY t.sequencial_titulo_receber"));
    ASSERT_FALSE(titulo.isEmpty());
    const QStringList guardados = chaveGuardada().split(u'|').mid(46, 6);
    QStringList alterados = guardados;
    alterados[0] = QStringLiteral("0699");
    platform::MemDataset vazio;

    auto outra = test::SessaoPreparada();
    platform::Transaction t1(banco());
    platform::Transaction t2(*outra);
    test::ScriptedUi ui;
    // The first session passes the stored account data, the second a changed agency.
    const auto primeira =
        VerificaChaveHomologacaoBoleto(banco(), titulo, vazio, vazio, QString(), QString(), guardados.join(u'|'));
    const auto segunda =
        VerificaChaveHomologacaoBoleto(*outra, titulo, vazio, vazio, QString(), QString(), alterados.join(u'|'));
    ASSERT_TRUE(primeira && segunda);
    EXPECT_NE(primeira->Numero(), segunda->Numero());
    // Parameters read as empty against the stored ones: the same divergences on both sides,
    // and the agency on the second only.
    const int comuns = primeira->Divergencias();
    EXPECT_EQ(segunda->Divergencias(), comuns + 1);
    t2.commit();
    EXPECT_EQ(primeira->Divergencias(), comuns);
    primeira->LimpaDivergenciaHomologacao();
    EXPECT_FALSE(primeira->ExisteDivergenciaHomologacao());
    EXPECT_EQ(segunda->Divergencias(), comuns + 1);
    segunda->LimpaDivergenciaHomologacao();
    EXPECT_FALSE(segunda->ExisteDivergenciaHomologacao());
}

} // namespace
