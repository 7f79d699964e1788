// The steps of a boleto homologation: which step button may be used, what the tab enables for
// each state and remittance type, concluding and undoing a step, and the term of responsibility.
#include "HomologacaoSupport.h"

#include "payments/collection_parameters/PassosHomologacao.h"
#include "platform/Abort.h"
#include "platform/Field.h"
#include "platform/MemDataset.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

using namespace tulva;
using payments::PassosHomologacao;
using payments::TF_ParametrosCobrancaDetalhe;

namespace {

using Homologacao = test::Homologacao;

// A step state written as the type and the flags "P1P2P3P4P5" and HOMOLOGADA.
PassosHomologacao Estado(const char* tipo, const char* passos, int homologada = 0, int termo = 0)
{
    PassosHomologacao p;
    p.tipoRemessa = QString::fromLatin1(tipo);
    for (int n = 1; n <= 5; ++n) p.passo[n] = passos[n - 1] - '0';
    p.homologada = homologada;
    p.termo = termo;
    return p;
}

// ---------------------------------------------------------------------------------------------
// The rules.

TEST(PassosHomologacao, EachStepButtonIsUsableWhileTheNextStepIsOpenAndTheAccountIsNotHomologated)
{
    struct Caso {
        const char* tipo;
        const char* passos;
        int homologada;
        const char* esperado; // steps 1 to 5 usable ("1") or not, then step 6 (none)
    };
    const Caso casos[] = {
        // The web service's types: step 1 first, and 2 only after it.
        {"PM", "00000", 0, "100000"},
        {"PA", "10000", 0, "010000"},  // done: only its area routine lets its button undo it
        {"PM", "11000", 0, "011000"},
        {"PM", "11100", 0, "001100"},
        {"PM", "11110", 0, "000110"},  // step 4 stays open to undo until the term
        {"PM", "11111", 0, "000010"},
        {"PM", "01110", 0, "000100"},  // 5 needs step 1 too
        {"PM", "11110", 1, "000000"},  // homologated: nothing
        // Any other type, an empty one included, is the system's own engine: no step 1.
        {"TM", "00000", 0, "010000"},
        {"TM", "01000", 0, "011000"},
        {"TM", "01100", 0, "001100"},
        {"TM", "01110", 0, "000110"},
        {"", "01110", 0, "000110"},
        {"XX", "11100", 0, "001100"},
        {"TM", "01110", 1, "000000"},
    };
    for (const Caso& c : casos) {
        const PassosHomologacao p = Estado(c.tipo, c.passos, c.homologada);
        QString obtido;
        for (int n = 1; n <= 6; ++n) obtido += payments::PassoHabilitado(p, n) ? u'1' : u'0';
        EXPECT_EQ(obtido, QString::fromLatin1(c.esperado)) << c.tipo << " " << c.passos << " " << c.homologada;
    }
    EXPECT_FALSE(payments::PassoHabilitado(Estado("TM", "00000"), 0));
}

TEST(PassosHomologacao, TheStepsOfTheTypeAndTheTermLetTheHomologationBeFinalised)
{
    struct Caso {
        const char* tipo;
        const char* passos;
        int homologada, termo;
        bool concluidos, finaliza;
    };
    const Caso casos[] = {
        {"TM", "01110", 0, 0, true, false}, // step 1 does not count; the term is missing
        {"TM", "01110", 0, 1, true, true},
        {"TM", "00110", 0, 1, false, false},
        {"PM", "01110", 0, 1, false, false}, // the web service's accounts need step 1
        {"PA", "11110", 0, 1, true, true},
        {"TM", "01110", 1, 1, false, true}, // homologated: undoing, see below
    };
    auto linha = std::make_unique<platform::MemDataset>();
    for (const char* c : {"TIPO_REMESSA", "PASSO1", "PASSO2", "PASSO3", "PASSO4", "PASSO5", "HOMOLOGADA", "TERMO_RESPONSABILIDADE",
                          "ID_ESPECIE_COBRANCA", "SEQUENCIAL_CONTA_CORRENTE"})
        linha->addField(QString::fromLatin1(c), platform::FieldType::String, 10);
    linha->open();
    auto sessao = test::SessaoPreparada();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.passos);
        EXPECT_EQ(payments::PassosConcluidos(Estado(c.tipo, c.passos, c.homologada, c.termo)), c.concluidos);
        linha->emptyTable();
        linha->append();
        linha->field(QStringLiteral("TIPO_REMESSA")).setValue(QString::fromLatin1(c.tipo));
        for (int n = 1; n <= 5; ++n) linha->field(QStringLiteral("PASSO%1").arg(n)).setValue(c.passos[n - 1] - '0');
        linha->field(QStringLiteral("HOMOLOGADA")).setValue(c.homologada);
        linha->field(QStringLiteral("TERMO_RESPONSABILIDADE")).setValue(c.termo);
        linha->field(QStringLiteral("ID_ESPECIE_COBRANCA")).setValue(-1); // no title of it
        linha->field(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).setValue(-1);
        linha->post();
        EXPECT_EQ(payments::PodeFinalizarHomologacao(*sessao, *linha, false), c.finaliza);
    }
    // An empty flag counts as 0.
    linha->edit();
    linha->field(QStringLiteral("PASSO2")).clear();
    linha->post();
    EXPECT_EQ(PassosHomologacao::Da(*linha).passo[2], 0);
}

// ---------------------------------------------------------------------------------------------
// What the tab enables for each state, as the user enters it and goes to each step's page.

struct CasoAba {
    const char* nome;
    const char* conta;  // the row's columns before the window reads it
    const char* botoes; // B_P1 .. B_P4 usable
    bool salvarEm;      // "Salvar Em" and "Gerar Boletos"
    bool sync;          // "Sincronizar"
    bool remessa;       // step 3's remittance number
    bool retorno;       // step 4's return lookup
    bool termo;         // the term's box on step 5's page
    bool finalizar;     // the finalise button on step 5's page
};

class AbaHomologacao : public test::Homologacao, public ::testing::WithParamInterface<CasoAba> {};

TEST_P(AbaHomologacao, TheStepAreasAndButtonsFollowTheStepsAndTheRemittanceType)
{
    const CasoAba& c = GetParam();
    ajusta(c.conta);
    auto& l = lista();
    l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
        entraNaAba(d);
        QString botoes;
        for (QPushButton* b : {d.B_P1, d.B_P2, d.B_P3, d.B_P4}) botoes += b->isEnabled() ? u'1' : u'0';
        EXPECT_EQ(botoes, QString::fromLatin1(c.botoes));
        EXPECT_EQ(d.EDT_SalvarBoletosEm->isEnabled(), c.salvarEm);
        EXPECT_EQ(d.B_GerarBoletos->isEnabled(), c.salvarEm);
        EXPECT_EQ(d.B_Sync->isEnabled(), c.sync);
        EXPECT_EQ(d.DBENumeroRemessa->isEnabled(), c.remessa);
        EXPECT_EQ(d.SpdB_GerarRemessa->isEnabled(), c.remessa);
        d.PGC_Homolog->setCurrentWidget(d.TBS_HomologProcessarRetorno);
        EXPECT_EQ(d.SpdB_ProcessarRetorno->isEnabled(), c.retorno);
        d.PGC_Homolog->setCurrentWidget(d.TBS_HomologFinalizar);
        EXPECT_EQ(d.CHK_Termo->isEnabled(), c.termo);
        EXPECT_EQ(d.B_FinalizarHomolog->isEnabled(), c.finalizar);
        l.MainTable().cancel();
    });
}

INSTANTIATE_TEST_SUITE_P(Estados, AbaHomologacao, ::testing::Values(
    CasoAba{"ProprioNovo", "passo1 = 0", "0100", true, false, false, false, false, false},
    CasoAba{"ProprioBoletos", "passo2 = 1", "0110", false, false, true, false, false, false},
    CasoAba{"ProprioRemessa", "passo2 = 1, passo3 = 1", "0011", false, false, false, true, false, false},
    CasoAba{"ProprioRetorno", "passo2 = 1, passo3 = 1, passo4 = 1", "0001", false, false, false, false, true, false},
    CasoAba{"ProprioTermo", "passo2 = 1, passo3 = 1, passo4 = 1, passo5 = 1, termo_responsabilidade = 1", "0000", false, false, false,
            false, true, true},
    // The web service's accounts: step 2's group waits for step 1, "Salvar Em" and "Gerar Boletos" do not.
    CasoAba{"WebNovo", "tipo_cobranca_conta = 'P', tipo_remessa = 'PM'", "1000", true, true, false, false, false, false},
    CasoAba{"WebAutomatico", "tipo_cobranca_conta = 'P', tipo_remessa = 'PA'", "1000", true, true, false, false, false, false},
    CasoAba{"WebSincronizado", "tipo_cobranca_conta = 'P', tipo_remessa = 'PM', passo1 = 1", "0100", true, false, false, false, false,
            false},
    // No kind, no type: a web account's for the areas (step 2 waits), the engine's for the buttons.
    CasoAba{"SemTipo", "tipo_cobranca_conta = NULL, tipo_remessa = NULL", "0000", true, false, false, false, false, false},
    // Homologated: nothing but the undo button.
    CasoAba{"Homologada", "passo2 = 1, passo3 = 1, passo4 = 1, passo5 = 1, termo_responsabilidade = 1, homologada = 1", "0000", false,
            false, false, false, false, true}),
    [](const auto& info) { return std::string(info.param.nome); });

// ---------------------------------------------------------------------------------------------
// Concluding and undoing a step.

TEST_F(Homologacao, AStepButtonConcludesTheStepWithItsUserAndTimeAndUndoesItAgain)
{
    auto& l = lista();
    l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
        entraNaAba(d);
        EXPECT_EQ(d.B_P2->toolTip(), QStringLiteral("Passo 2 concluído com sucesso!"));
        d.B_P2Click();
        EXPECT_EQ(linha("passo2, usuario_passo2 = tulva.usuario_banco(), data_passo2 > now() - interval '1 minute'"),
                  QStringLiteral("1/t/t"));
        EXPECT_EQ(d.B_P2->toolTip(), QStringLiteral("Desfazer passo 2."));
        // Step 3 opens: its remittance number and button.
        EXPECT_TRUE(d.DBENumeroRemessa->isEnabled());
        EXPECT_TRUE(d.B_P3->isEnabled());
        EXPECT_FALSE(d.EDT_SalvarBoletosEm->isEnabled());
        // Step 3 cannot be concluded without a remittance.
        EXPECT_THROW(d.B_P3Click(), platform::Abort);
        EXPECT_EQ(ui.texts().last(), QStringLiteral("Por Favor, informe o Número da Remessa!"));
        EXPECT_EQ(linha("coalesce(passo3, 0)"), QStringLiteral("0"));
        // Undone: its user and time go, step 3's button with it.
        d.B_P2Click();
        EXPECT_EQ(linha("passo2, coalesce(usuario_passo2, '-'), coalesce(data_passo2::text, '-')"), QStringLiteral("0/-/-"));
        EXPECT_FALSE(d.B_P3->isEnabled());
        EXPECT_TRUE(d.B_P2->isEnabled());
        EXPECT_EQ(d.B_P2->toolTip(), QStringLiteral("Passo 2 concluído com sucesso!"));
        EXPECT_EQ(l.MainTable().state(), platform::DatasetState::Edit);
        l.MainTable().cancel();
    });
}

TEST_F(Homologacao, StepOneAfterAFailedSynchronisationAsksAndItsButtonStaysToUndoIt)
{
    ajusta("tipo_cobranca_conta = 'P', tipo_remessa = 'PM'");
    auto& l = lista();
    l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
        entraNaAba(d);
        EXPECT_TRUE(d.FBadSync); // never synchronised
        ui.answer(QMessageBox::No);
        EXPECT_THROW(d.B_P1Click(), platform::Abort);
        EXPECT_EQ(linha("coalesce(passo1, 0)"), QStringLiteral("0"));
        ui.answer(QMessageBox::Yes);
        d.B_P1Click();
        EXPECT_EQ(linha("passo1, usuario_passo1 = tulva.usuario_banco()"), QStringLiteral("1/t"));
        // Right after, the button stays to undo the step; step 2 opens.
        EXPECT_TRUE(d.B_P1->isEnabled());
        EXPECT_TRUE(d.B_P2->isEnabled());
        EXPECT_TRUE(d.EDT_SalvarBoletosEm->isEnabled());
        // Any later refresh closes it while step 1 is done.
        d.Pr_AtualizaBotoesPassos();
        EXPECT_FALSE(d.B_P1->isEnabled());
        l.MainTable().cancel();
    });
    EXPECT_EQ(ui.texts(), QStringList(2, QStringLiteral("O Primeiro Passo não foi concluído com sucesso! Deseja mesmo continuar?")));
}

// ---------------------------------------------------------------------------------------------
// The term of responsibility.

TEST_F(Homologacao, TickingTheTermRecordsItWithStepFiveAndUntickingClearsBoth)
{
    ajusta("passo2 = 1, passo3 = 1, passo4 = 1");
    auto& l = lista();
    l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
        entraNaAba(d);
        d.PGC_Homolog->setCurrentWidget(d.TBS_HomologFinalizar);
        EXPECT_FALSE(d.B_FinalizarHomolog->isEnabled());
        ASSERT_TRUE(d.CHK_Termo->isEnabled());
        d.CHK_Termo->click();
        EXPECT_EQ(linha("termo_responsabilidade, passo5, usuario_termo = tulva.usuario_banco(), usuario_passo5 = usuario_termo, "
                        "data_termo > now() - interval '1 minute', data_passo5 = data_termo"),
                  QStringLiteral("1/1/t/t/t/t"));
        EXPECT_TRUE(d.B_FinalizarHomolog->isEnabled());
        d.CHK_Termo->click();
        EXPECT_EQ(linha("termo_responsabilidade, passo5, concat(usuario_termo, usuario_passo5, data_termo, data_passo5)"),
                  QStringLiteral("0/0/"));
        EXPECT_FALSE(d.B_FinalizarHomolog->isEnabled());
        l.MainTable().cancel();
    });
    EXPECT_TRUE(ui.texts().isEmpty()) << ui.texts().join(u'|').toStdString();
}

TEST_F(Homologacao, TheTermWithoutEveryStepOfTheTypeLeavesTheFinaliseButtonClosed)
{
    // A web account whose step 1 is open: the term is recorded, but finalising waits for step 1.
    ajusta("tipo_cobranca_conta = 'P', tipo_remessa = 'PM', passo2 = 1, passo3 = 1, passo4 = 1");
    auto& l = lista();
    l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
        entraNaAba(d);
        d.PGC_Homolog->setCurrentWidget(d.TBS_HomologFinalizar);
        d.CHK_Termo->click();
        EXPECT_EQ(linha("termo_responsabilidade, passo5"), QStringLiteral("1/1"));
        EXPECT_FALSE(d.B_FinalizarHomolog->isEnabled());
        EXPECT_FALSE(d.Fn_PodeFinalizarHomologacao());
        l.MainTable().cancel();
    });
}

} // namespace

namespace {

// The pictures of the documentation (saved when TULVA_SCREENSHOT_DIR names a folder): the tab at
// step 2 with the account's test titles listed, and at step 5 with the term accepted.
TEST_F(Homologacao, ScreenshotsOfTheHomologationTabAtStepsTwoAndFive)
{
    banco().execute(QStringLiteral(R"(DO $$ BEGIN
        INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, valor, homologacao,
                                              id_especie_cobranca, sequencial_conta_corrente, codigo_banco, codigo_cliente,
                                              data_emissao, data_vencimento)
        VALUES (4585, 1, 'HML-1', 17, 1, 4510, 4501, 341, 4520, current_date, current_date + 31),
               (4586, 1, 'HML-2', 33, 1, 4510, 4501, 341, 4520, current_date, current_date + 41);
        INSERT INTO tulva_fin.remessa (sequencial_remessa, codigo_empresa, codigo_banco, sequencial_conta_corrente, data,
                                       numero_remessa, nome_arquivo, data_envio, usuario)
        VALUES (4575, 1, 341, 4501, current_date, 7, 'CB191207.REM', current_date, 'OPERADOR');
        END $$)"));
    auto& l = lista();
    l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
        d.resize(1100, 700);
        entraNaAba(d);
        d.EDT_SalvarBoletosEm->setText(QStringLiteral("/home/financeiro/homologacao/"));
        test::SalvaRetrato(d, QStringLiteral("parametros-cobranca-homologacao-passo2.png"));
        l.MainTable().cancel();
    });
    ajusta("passo2 = 1, usuario_passo2 = 'OPERADOR', data_passo2 = now(), passo3 = 1, usuario_passo3 = 'OPERADOR', "
           "data_passo3 = now(), sequencial_remessa = 4575, data_remessa = current_date, usuario_remessa = 'OPERADOR', "
           "nome_arquivo_remessa = 'CB191207.REM', passo4 = 1, usuario_passo4 = 'OPERADOR', data_passo4 = now(), "
           "passo5 = 1, usuario_passo5 = 'OPERADOR', data_passo5 = now(), termo_responsabilidade = 1, usuario_termo = 'OPERADOR', "
           "data_termo = now()");
    lista_.reset();
    auto& outra = lista();
    outra.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
        d.resize(1100, 700);
        entraNaAba(d);
        d.PGC_Homolog->setCurrentWidget(d.TBS_HomologFinalizar);
        EXPECT_TRUE(d.B_FinalizarHomolog->isEnabled());
        test::SalvaRetrato(d, QStringLiteral("parametros-cobranca-homologacao-passo5.png"));
        outra.MainTable().cancel();
    });
}

} // namespace
