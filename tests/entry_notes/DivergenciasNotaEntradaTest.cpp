// The divergences of an entry note: the rules as tables, then the detail window headless on real
// PostgreSQL from the real console over the seed notas_entrada, and its three small windows.
#include "ConsoleEntradaSupport.h"

#include "entry_notes/base/JanelasNotaEntrada.h"
#include "entry_notes/detail/DivergenciasNotaEntrada.h"
#include "entry_notes/detail/TF_Nota_Entrada_Detalhe_Novo.h"
#include "entry_notes/subforms/TF_Consulta_Divergencia_Baixar.h"
#include "entry_notes/subforms/TF_Consulta_Divergencia_Detalhe_Novo.h"
#include "entry_notes/subforms/TF_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"
#include "frame/TF_Login_Confirmacao.h"
#include "libraries/ConnectTestSupport.h"
#include "platform/DBControls.h"
#include "platform/Field.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>

namespace tulva::test {
namespace {

using namespace entry_notes::detail;
using namespace Qt::StringLiterals;

// ---- the rules

TEST(RegrasDivergencias, TheValidationsSituationByWhatIsOpen)
{
    const struct {
        int obrigatorias, advertencias;
        bool falhaCusto;
        const char *situacao, *descricao;
        bool envia, exibe;
    } casos[] = {
        {2, 3, false, "D", "DIVERGÊNCIAS", false, true}, // obligatory ones outweigh warnings
        {1, 0, true, "D", "DIVERGÊNCIAS", false, true},
        {0, 1, false, "V", "ADVERTÊNCIAS", false, true},
        {0, 0, true, "V", "ADVERTÊNCIAS", false, true}, // a failed cost update counts as a warning
        {0, 0, false, "F", "FECHADA", true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.situacao);
        const SituacaoValidada s = SituacaoAposValidacao(c.obrigatorias, c.advertencias, c.falhaCusto);
        EXPECT_EQ(s.situacao, QString::fromUtf8(c.situacao));
        EXPECT_EQ(s.descricao, QString::fromUtf8(c.descricao));
        EXPECT_EQ(s.enviaWebHooks, c.envia);
        EXPECT_EQ(s.exibeDivergencias, c.exibe);
    }
    EXPECT_EQ(RecusaBaixaRecepcaoFisica(true, 2), u"Não é possível baixar divergências do tipo Recepção Física."_s);
    EXPECT_TRUE(RecusaBaixaRecepcaoFisica(true, 1).isEmpty());
    EXPECT_TRUE(RecusaBaixaRecepcaoFisica(false, 2).isEmpty());
}

TEST(RegrasDivergencias, TheWorkflowsViewAndLockByModeCaptionAndRequest)
{
    const QString fechar = u"&Fechar Nota"_s, reabrir = u"&Reabrir Nota"_s;
    using T = TravaWorkflow;
    const std::optional<bool> x; // left as it is
    const struct {
        const char* caso;
        int forma;
        QString legenda, pedido;
        bool direto, workflow;
        int esquerda;
        bool reabrirVisivel;
        std::optional<bool> reabrir, menuReabrir, menuFechar, menuBaixar;
        T trava;
    } casos[] = {
        {"direct", 0, fechar, u"Pendente"_s, true, false, 510, false, false, false, x, x, T::Nenhuma},
        {"workflow, closed note", 1, reabrir, u"Pendente"_s, false, true, 646, true, false, x, x, x, T::Nenhuma},
        {"pending", 1, fechar, u"Pendente "_s, false, true, 646, true, x, true, false, false, T::Trava},
        {"seen", 2, fechar, u"Vistado"_s, false, true, 646, true, x, true, false, false, T::Trava},
        {"reproved", 1, fechar, u"Reprovado"_s, false, true, 646, true, x, false, true, true, T::Destrava},
        {"no request", 1, fechar, {}, false, true, 646, true, x, false, true, true, T::Destrava},
        {"approved", 1, fechar, u"Aprovado"_s, false, true, 646, true, x, x, x, x, T::Nenhuma},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EntradaWorkflow e;
        e.formaBaixarDivergencia = c.forma;
        e.legendaFechar = c.legenda;
        e.situacaoPedido = c.pedido;
        e.situacaoNota = u"V"_s;
        const EstadoWorkflow w = DecideWorkflow(e);
        EXPECT_EQ(w.painelBaixaDireta, c.direto);
        EXPECT_EQ(w.painelWorkflow, c.workflow);
        EXPECT_EQ(w.leWorkflow, c.workflow);
        EXPECT_EQ(w.esquerdaProtocolo, c.esquerda);
        EXPECT_EQ(w.reabrirVisivel, c.reabrirVisivel);
        EXPECT_EQ(w.reabrir, c.reabrir);
        EXPECT_EQ(w.menuReabrir, c.menuReabrir);
        EXPECT_EQ(w.menuFechar, c.menuFechar);
        EXPECT_EQ(w.menuBaixar, c.menuBaixar);
        EXPECT_EQ(w.trava, c.trava);
    }
}

TEST(RegrasDivergencias, EachControlUnderTheLockAndTheUnlock)
{
    using T = TravaWorkflow;
    using C = TipoControle;
    const struct {
        T trava;
        C tipo;
        const char* nome;
        bool inserindo;
        const char* situacao;
        bool mantem, habilitado, corMenu;
    } casos[] = {
        // Locked: everything off on the menu colour but Novo, Grava, Sair and the reopen button.
        {T::Trava, C::EditDados, "DBEdit5", false, "V", false, false, true},
        {T::Trava, C::Edit, "edtPesq", false, "V", false, false, true},
        {T::Trava, C::Data, "DBDateEdit1", true, "V", false, false, true},
        {T::Trava, C::RadioDados, "rgTipo", false, "V", false, false, false},
        {T::Trava, C::BotaoBarra, "B_Grava", false, "V", false, true, false},
        {T::Trava, C::BotaoBarra, "B_Exclui", false, "V", false, false, false},
        {T::Trava, C::Botao, "b_reabrir", false, "V", false, true, false},
        {T::Trava, C::Botao, "b_baixar", false, "V", false, false, false},
        // Unlocked.
        {T::Destrava, C::EditDados, "DBEdit5", false, "V", true, false, false},
        {T::Destrava, C::EditDados, "DBEdit1", false, "V", true, false, false},
        {T::Destrava, C::EditDados, "DBEdit1", true, "V", false, true, false},
        {T::Destrava, C::EditDados, "DBEdit4", false, "V", false, false, false},
        {T::Destrava, C::EditDados, "DBEdit9", false, "V", false, true, false},
        {T::Destrava, C::Lookup, "DBLookupComboBox2", false, "V", false, true, false},
        {T::Destrava, C::Data, "dbDataEmissao", false, "V", false, false, true},
        {T::Destrava, C::Data, "dbDataEmissao", true, "V", false, true, false},
        {T::Destrava, C::Data, "DBDateEdit9", false, "V", true, false, false},
        {T::Destrava, C::BotaoBarra, "B_Exclui", false, "V", true, false, false},
        {T::Destrava, C::Botao, "b_reabrir", false, "V", false, false, false},
        {T::Destrava, C::Botao, "b_baixar", false, "D", false, true, false},
        {T::Destrava, C::Botao, "b_baixar", false, "V", false, true, false},
        {T::Destrava, C::Botao, "b_baixar", true, "V", false, false, false},
        {T::Destrava, C::Botao, "b_baixar", false, "A", false, false, false},
        {T::Destrava, C::Botao, "b_add_item", false, "A", false, true, false},
        {T::Nenhuma, C::Botao, "b_baixar", false, "A", true, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.nome) + (c.trava == T::Trava ? " locked" : " unlocked") + (c.inserindo ? " inserting" : "")
                     + " " + c.situacao);
        const EstadoControle e = ControleSobWorkflow(c.trava, c.tipo, QString::fromUtf8(c.nome), c.inserindo, QString::fromUtf8(c.situacao));
        EXPECT_EQ(e.mantem, c.mantem);
        if (!c.mantem) {
            EXPECT_EQ(e.habilitado, c.habilitado);
            EXPECT_EQ(e.corMenu, c.corMenu);
        }
    }
}

// ---- on the database

class Divergencias : public ConsoleEntrada {
protected:
    void SetUp() override
    {
        ConsoleEntrada::SetUp();
        // The items of notes 8001 and 8004 as the validation reads them: each goods value its
        // quantity times its unit value, the goods values summing to the header's products total
        // (250.00 and 90.00), so a note validates clean until a case puts a value off.
        banco().execute(u"INSERT INTO tulva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
                        u"codigo_almoxarifado, quantidade, valor_unitario, valor_unitario_item, valor_total, valor_mercadoria) VALUES "
                        u"(83301, 8001, 82301, 8123, 10, 15.00, 15.00, 150.00, 150.00), "
                        u"(83302, 8001, 82302, 8123, 4, 25.00, 25.00, 100.00, 100.00), "
                        u"(83303, 8004, 82301, 8123, 3, 30.00, 30.00, 90.00, 90.00)"_s);
        RegistraJanelaDetalhe();
        RegistraJanelaDivergencias();
        console = Abre();
        detalhe = qobject_cast<TF_Nota_Entrada_Detalhe_Novo*>(entry_notes::F_Nota_Entrada_Detalhe_Novo.data());
        ASSERT_NE(detalhe, nullptr);
        for (QCheckBox* c : {console->CkbAbertas, console->CkbAdvertencia, console->CkbDivergentes, console->CkbFechadas})
            c->setChecked(true);
        console->btnLocalizaClick();
    }
    void TearDown() override
    {
        console.reset();
        SubJanelas() = {};
        entry_notes::Fabricas().detalhe = nullptr;
        entry_notes::NotaGeradaPorXML = false;
        for (const char* sql : {"DELETE FROM tulva_mat.nota_entrada_divergencia WHERE sequencial_nota_entrada IN (8001, 8004)",
                                "DELETE FROM tulva_mat.item_entrada WHERE sequencial_item_entrada BETWEEN 83301 AND 83303",
                                "UPDATE tulva_mat.nota_entrada SET total_produtos = 250.00 WHERE sequencial_nota_entrada = 8001",
                                "UPDATE tulva_mat.nota_entrada SET total_produtos = 90.00 WHERE sequencial_nota_entrada = 8004",
                                "DELETE FROM tulva_mat.aprovacao_divergencia_workflow WHERE sequencial_nota_entrada IN (8001, 8004)",
                                "DELETE FROM tulva_mat.parametro_materiais_usuario_cp WHERE codigo_empresa = 81",
                                "UPDATE tulva_mat.nota_entrada_parametros SET forma_baixar_divergencia = NULL WHERE codigo_empresa = 81",
                                "DELETE FROM tulva_mat.parametro_materiais WHERE codigo_empresa = 81",
                                "UPDATE tulva_mat.nota_entrada SET situacao = 'V', usuario_baixa_divergencia = NULL, "
                                "data_baixa_divergencia = NULL, justificativa_baixa_divergen = NULL WHERE sequencial_nota_entrada = 8004",
                                "UPDATE tulva_mat.nota_entrada SET situacao = 'A' WHERE sequencial_nota_entrada = 8001"})
            banco().execute(QString::fromUtf8(sql));
    }

    // An obligatory divergence through the note's data: the header's products total put off the
    // sum of its items' goods values (the seed's total given back to clear it).
    void TotalProdutos(int nota, double total)
    {
        banco().execute(u"UPDATE tulva_mat.nota_entrada SET total_produtos = :t WHERE sequencial_nota_entrada = :n"_s,
                        {{u"t"_s, total}, {u"n"_s, nota}});
    }
    // A warning through the item's data: its unit value, against its quantity times it making the
    // goods value.
    void ValorUnitario(int item, double valor)
    {
        banco().execute(u"UPDATE tulva_mat.item_entrada SET valor_unitario_item = :v WHERE sequencial_item_entrada = :i"_s,
                        {{u"v"_s, valor}, {u"i"_s, item}});
    }
    // A divergence row written as it is, for what the validation keeps (a resolved row) or never
    // derives (a physical reception's): its type, state and kind.
    void Divergencia(int id, int nota, const char* tipo, const char* situacao = nullptr, const char* tipoDivergencia = nullptr)
    {
        banco().execute(u"INSERT INTO tulva_mat.nota_entrada_divergencia (id_nota_entrada_divergencia, sequencial_nota_entrada, ocorrencia, "
                        u"valor_a, valor_b, tipo, situacao, tipo_divergencia) VALUES (:id, :nota, :ocorrencia, 10, 12, :tipo, :situacao, :rf)"_s,
                        {{u"id"_s, id}, {u"nota"_s, nota}, {u"ocorrencia"_s, u"Divergência %1 da nota"_s.arg(id)},
                         {u"tipo"_s, QString::fromLatin1(tipo)},
                         {u"situacao"_s, situacao ? QVariant(QString::fromLatin1(situacao)) : QVariant()},
                         {u"rf"_s, tipoDivergencia ? QVariant(QString::fromLatin1(tipoDivergencia)) : QVariant()}});
    }
    void Parametros(int forma, int permite)
    {
        banco().execute(u"UPDATE tulva_mat.nota_entrada_parametros SET forma_baixar_divergencia = :f WHERE codigo_empresa = 81"_s,
                        {{u"f"_s, forma}});
        banco().execute(u"INSERT INTO tulva_mat.parametro_materiais (codigo_empresa, permite_baixar_divergencia_ne) VALUES (81, :p) "
                        u"ON CONFLICT (codigo_empresa) DO UPDATE SET permite_baixar_divergencia_ne = :p"_s,
                        {{u"p"_s, permite}});
    }
    QVariant Coluna(int nota, const char* coluna)
    {
        return banco().scalar(u"SELECT %1 FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = :n"_s.arg(QString::fromLatin1(coluna)),
                              {{u"n"_s, nota}});
    }

    // The note opened for a change; the step runs while it shows, then it is left unsaved.
    void Abre(int nota, const std::function<void()>& passo)
    {
        platform::Query& q = console->Q_Nota_Entrada();
        ASSERT_TRUE(q.locate(u"SEQUENCIAL_NOTA_ENTRADA"_s, nota)) << nota;
        roteiro.onModal([&](QDialog&) {
            passo();
            if (detalhe->isVisible()) {
                detalhe->Cancela();
                detalhe->B_Sair->click();
            }
            return QDialog::Rejected;
        });
        detalhe->AlteraRegistro(q);
    }
    using ConsoleEntrada::Abre;

    // The justification typed and confirmed, or the dialog cancelled.
    void Justifica(const QString& texto, bool confirma = true)
    {
        roteiro.onModal([texto, confirma](QDialog& d) {
            auto* j = qobject_cast<entry_notes::subforms::TF_Consulta_Divergencia_Baixar*>(&d);
            EXPECT_NE(j, nullptr);
            if (!j) return int(QDialog::Rejected);
            j->Memo1->setPlainText(texto);
            return int(confirma ? QDialog::Accepted : QDialog::Rejected);
        });
    }
    // The supervisor's login as typed.
    void Login(const QString& usuario, const QString& senha)
    {
        roteiro.onModal([usuario, senha](QDialog& d) {
            auto* l = qobject_cast<frame::TF_Login_Confirmacao*>(&d);
            EXPECT_NE(l, nullptr);
            if (!l) return int(QDialog::Rejected);
            l->Usuario->setText(usuario);
            l->Senha->setText(senha);
            l->B_OK->click();
            return int(l->conectou == 1 ? QDialog::Accepted : QDialog::Rejected);
        });
    }

    std::unique_ptr<entry_notes::list::TF_Nota_Entrada_Novo> console;
    TF_Nota_Entrada_Detalhe_Novo* detalhe = nullptr;
    ScriptedUi roteiro;
};

TEST_F(Divergencias, TheValidationLeavesTheSituationAndShowsWhatIsOpenUnlessAnImportWrites)
{
    TotalProdutos(8001, 260.00);  // obligatory: the items' goods values sum to 250.00
    ValorUnitario(83301, 16.00);  // a warning: 10 x 16.00 against the goods value 150.00
    Divergencia(83003, 8001, "O", "R"); // resolved: kept by the validation, neither counted nor listed
    struct Caso {
        const char* caso;
        std::function<void()> corrige; // the value put right before the case
        bool importacao;
        const char* situacao;
        int listadas; // -1: the list not shown
        const char* envia;
    };
    const Caso casos[] = {
        {"obligatory and warning", {}, false, "D", 2, "N"},
        {"during an import", {}, true, "D", -1, "N"},
        {"a warning only", [this] { TotalProdutos(8001, 250.00); }, false, "V", 1, "N"},
        {"nothing open", [this] { ValorUnitario(83301, 15.00); }, false, "F", -1, "S"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        if (c.corrige) c.corrige();
        entry_notes::NotaGeradaPorXML = c.importacao;
        QString situacao, descricao, envia;
        int listadas = -1;
        bool encontrou = false, baixar = true;
        const int modais = roteiro.modalRuns();
        Abre(8001, [&] {
            detalhe->EnviaWebHooks = u"N"_s;
            detalhe->encontrouDivergencia = false;
            if (c.listadas >= 0) roteiro.onModal([&](QDialog& d) {
                auto* lista = qobject_cast<entry_notes::subforms::TF_Consulta_Divergencia_Detalhe_Novo*>(&d);
                EXPECT_NE(lista, nullptr);
                if (lista) listadas = lista->Q_Compra->recordCount();
                return int(QDialog::Rejected);
            });
            detalhe->Verifica_Divergencia();
            situacao = console->Q_Nota_Entrada().field(u"SITUACAO"_s).asString();
            descricao = console->Q_Nota_Entrada().field(u"DESCRICAO_SITUACAO"_s).asString();
            envia = detalhe->EnviaWebHooks;
            encontrou = detalhe->encontrouDivergencia;
            baixar = detalhe->b_baixar->isEnabled();
        });
        entry_notes::NotaGeradaPorXML = false;
        // The detail window, and the list only when it is expected.
        EXPECT_EQ(roteiro.modalRuns() - modais, c.listadas >= 0 ? 2 : 1);
        EXPECT_EQ(situacao, QString::fromLatin1(c.situacao));
        EXPECT_EQ(listadas, c.listadas);
        EXPECT_EQ(envia, QString::fromLatin1(c.envia));
        EXPECT_EQ(encontrou, c.importacao);
        EXPECT_EQ(baixar, situacao == u"V");
        // Only the row in the window changed: the caller saves it.
        EXPECT_EQ(Coluna(8001, "situacao").toString(), u"A"_s);
    }
}

TEST_F(Divergencias, SettlingDirectlyRecordsWhoSettledAndRefusesAWrongPasswordOrAnUnlistedUser)
{
    ValorUnitario(83303, 31.00); // a warning: 3 x 31.00 against the goods value 90.00
    ScratchLogin supervisor(false), outro(false);
    banco().execute(u"INSERT INTO tulva_mat.parametro_materiais_usuario_cp (codigo_empresa, usuario) VALUES (81, :u)"_s,
                    {{u"u"_s, supervisor.name().toUpper()}});
    const QString sessao = banco().scalar(u"SELECT upper(session_user)"_s).toString();
    const QString semPermissao = u"ATENÇÃO! Usuário sem permissão para Baixar Divergência!\r"
                                 u"Verifique em Parâmetros de Materiais, aba Compras, sub-aba Usuários!"_s;
    struct Caso {
        const char* caso;
        int permite;
        QString usuario, senha;
        QString mensagem;
        QString baixadaPor; // empty: nothing settled
        bool cancela = false; // the justification cancelled
    };
    const Caso casos[] = {
        {"a wrong password", 1, supervisor.name(), supervisor.password() + u"x"_s, u"Senha e usuário não combinam !"_s, {}},
        {"a user not listed", 1, outro.name(), outro.password(), semPermissao, {}},
        {"the justification cancelled", 0, {}, {}, {}, {}, true},
        {"the listed supervisor", 1, supervisor.name(), supervisor.password(), {}, supervisor.name().toUpper()},
        {"the session's user", 0, {}, {}, {}, sessao},
    };
    // The audit log on: a supervisor's settlement names both logins there.
    banco().execute(u"UPDATE tulva.config_tulva SET ativa_log_auditoria = 0"_s);
    const auto auditoria = [this] {
        return banco().exec(u"SELECT usuario, observacao FROM tulva.log_tulva WHERE action = 'Baixar Divergências' ORDER BY data"_s);
    };
    const int auditadas = auditoria().rowCount();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        Parametros(0, c.permite);
        banco().execute(u"UPDATE tulva_mat.nota_entrada SET situacao = 'V', usuario_baixa_divergencia = NULL, "
                        u"justificativa_baixa_divergen = NULL WHERE sequencial_nota_entrada = 8004"_s);
        console->btnLocalizaClick();
        const qsizetype antes = roteiro.messages().size();
        bool habilitado = false;
        Abre(8004, [&] {
            habilitado = detalhe->b_baixar->isEnabled();
            if (c.permite == 1) Login(c.usuario, c.senha);
            if (!c.baixadaPor.isEmpty() || c.cancela) Justifica(u"Preço conferido com o comprador"_s, !c.cancela);
            detalhe->b_baixar->click();
        });
        EXPECT_TRUE(habilitado);
        QStringList mensagens = roteiro.texts().mid(antes);
        // The closing question about the invoices, asked when the window closes, is not the settlement's.
        mensagens.removeIf([](const QString& m) { return m.startsWith(u"A soma das despesas por Invoices"_s); });
        if (c.mensagem.isEmpty())
            EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(u"|"_s).toStdString();
        else
            EXPECT_TRUE(mensagens.contains(c.mensagem)) << mensagens.join(u"|"_s).toStdString();
        if (c.baixadaPor.isEmpty()) {
            EXPECT_EQ(Coluna(8004, "situacao").toString(), u"V"_s);
            EXPECT_TRUE(Coluna(8004, "usuario_baixa_divergencia").isNull());
        } else {
            EXPECT_EQ(Coluna(8004, "situacao").toString(), u"F"_s);
            EXPECT_EQ(Coluna(8004, "usuario_baixa_divergencia").toString(), c.baixadaPor);
            EXPECT_EQ(Coluna(8004, "justificativa_baixa_divergen").toString(), u"Preço conferido com o comprador"_s);
            EXPECT_FALSE(Coluna(8004, "data_baixa_divergencia").isNull());
        }
    }
    const platform::Result log = auditoria();
    ASSERT_EQ(log.rowCount(), auditadas + 1); // the supervisor's only
    EXPECT_EQ(log.value(auditadas, 0).toString().toUpper(), sessao);
    EXPECT_EQ(log.value(auditadas, 1).toString(),
              u"Nota 8004 baixada por %1 com a sessão de %2"_s.arg(supervisor.name().toUpper(), sessao));
    banco().execute(u"UPDATE tulva.config_tulva SET ativa_log_auditoria = NULL"_s);
}

TEST_F(Divergencias, DirectSettlementIsRefusedByAnyObligatoryRowAndByReceptionDivergencesUnderVersion2)
{
    Parametros(0, 0);
    Divergencia(83020, 8004, "A", nullptr, "RF");
    banco().execute(u"UPDATE tulva.config_tulva SET versao_controle_estoque = 2"_s);
    Abre(8004, [&] { detalhe->b_baixar->click(); });
    EXPECT_TRUE(roteiro.texts().contains(u"Não é possível baixar divergências do tipo Recepção Física."_s));
    banco().execute(u"UPDATE tulva.config_tulva SET versao_controle_estoque = NULL"_s);
    // A resolved obligatory row still blocks direct settlement.
    Divergencia(83021, 8004, "O", "R");
    Abre(8004, [&] { detalhe->b_baixar->click(); });
    EXPECT_TRUE(roteiro.texts().contains(u"É necessário resolver todas as divergências do tipo \"Obrigatório!\""_s));
    EXPECT_EQ(Coluna(8004, "situacao").toString(), u"V"_s);
    EXPECT_EQ(roteiro.modalRuns(), 2); // the two detail windows, no justification asked
}

TEST_F(Divergencias, AWorkflowRequestLocksTheWindowUntilItIsReproved)
{
    Parametros(1, 0);
    ValorUnitario(83303, 31.00); // a warning
    struct Estado {
        bool baixar, reabrir, menuFechar, menuBaixar, menuReabrir, numero, grava;
    };
    Estado travada{}, destravada{};
    Abre(8004, [&] {
        Justifica(u"Aguardando o comprador"_s);
        detalhe->b_baixar->click();
        const auto estado = [&] {
            return Estado{detalhe->b_baixar->isEnabled(), detalhe->b_reabrir->isEnabled(), detalhe->FecharNota1->isEnabled(),
                          detalhe->BaixarDivergencias1->isEnabled(), detalhe->ReabrirDivergencias1->isEnabled(),
                          detalhe->DBEdit4->isEnabled(), detalhe->B_Grava->isEnabled()};
        };
        travada = estado();
        // The request shows in the workflow's panel in place of the direct settlement's.
        QWidget* direta = detalhe->findChild<QWidget*>(u"Panel36"_s);
        QWidget* workflow = detalhe->findChild<QWidget*>(u"pnlWorkflow"_s);
        EXPECT_TRUE(direta && direta->isHidden());
        EXPECT_TRUE(workflow && !workflow->isHidden());
        auto* situacao = detalhe->findChild<QLineEdit*>(u"DBEdit_SituacaoWorkflow"_s);
        EXPECT_EQ(situacao ? situacao->text() : QString(), u"Pendente"_s);
        banco().execute(u"UPDATE tulva_mat.aprovacao_divergencia_workflow SET situacao = 'R' WHERE sequencial_nota_entrada = 8004"_s);
        detalhe->b_reabrir->click();
        destravada = estado();
    });
    const platform::Result pedidos = banco().exec(
        u"SELECT situacao, usuario, justificativa, data IS NOT NULL FROM tulva_mat.aprovacao_divergencia_workflow WHERE sequencial_nota_entrada = 8004"_s);
    ASSERT_EQ(pedidos.rowCount(), 1);
    EXPECT_EQ(pedidos.value(0, 1).toString(), banco().scalar(u"SELECT upper(session_user)"_s).toString());
    EXPECT_EQ(pedidos.value(0, 2).toString(), u"Aguardando o comprador"_s);
    EXPECT_TRUE(pedidos.value(0, 3).toBool());
    // The request leaves the situation; the note keeps the justification.
    EXPECT_EQ(Coluna(8004, "situacao").toString(), u"V"_s);
    EXPECT_EQ(Coluna(8004, "justificativa_baixa_divergen").toString(), u"Aguardando o comprador"_s);
    EXPECT_FALSE(travada.baixar);
    EXPECT_TRUE(travada.reabrir);
    EXPECT_FALSE(travada.menuFechar);
    EXPECT_FALSE(travada.menuBaixar);
    EXPECT_TRUE(travada.menuReabrir);
    EXPECT_FALSE(travada.numero);
    EXPECT_TRUE(travada.grava);
    EXPECT_TRUE(destravada.baixar);
    EXPECT_FALSE(destravada.reabrir);
    EXPECT_TRUE(destravada.menuFechar);
    EXPECT_TRUE(destravada.menuBaixar);
    EXPECT_FALSE(destravada.menuReabrir);
    EXPECT_FALSE(destravada.numero); // the note's number stays locked
}

// The protocol button on the tool bar at 510 in direct settlement and at 646 in the workflow,
// wherever the buttons before it end, and kept there when the close command's caption changes;
// the opening and each page change run the workflow view.
TEST_F(Divergencias, TheProtocolButtonStandsWhereTheSettlementModePutsIt)
{
    const auto esquerda = [&](int esperada) {
        QDeadlineTimer limite(5000); // a time limit only against a hang
        while (detalhe->btnProtocolo->x() != esperada && !limite.hasExpired()) QTest::qWait(10);
        return detalhe->btnProtocolo->x();
    };
    int direta = -1, workflow = -1, legendaTrocada = -1, deVolta = -1;
    Parametros(0, 0);
    Abre(8004, [&] {
        ASSERT_TRUE(detalhe->isVisible());
        detalhe->PageControl1Change(); // the page change runs the workflow view
        direta = esquerda(510);
        Parametros(1, 0);
        detalhe->PageControl1Change(); // the page change runs the workflow view
        workflow = esquerda(646);
        // A wider caption of the button before it moves the protocol button nowhere.
        detalhe->b_conferir_nota->setText(u"&Reabrir Nota da Entrada"_s);
        legendaTrocada = esquerda(646);
        Parametros(0, 0);
        detalhe->PageControl1Change(); // the page change runs the workflow view
        deVolta = esquerda(510);
    });
    EXPECT_EQ(direta, 510);
    EXPECT_EQ(workflow, 646);
    EXPECT_EQ(legendaTrocada, 646);
    EXPECT_EQ(deVolta, 510);
    EXPECT_EQ(detalhe->btnProtocolo->parentWidget(), detalhe->ToolBar1);
}

TEST_F(Divergencias, TheJustificationRefusesOnlyAnEmptyTextAndTheListShowsWhatIsOpen)
{
    entry_notes::subforms::TF_Consulta_Divergencia_Baixar j;
    j.show();
    EXPECT_EQ(j.windowTitle(), u"Informe uma Justificativa..."_s);
    j.B_OK->click();
    EXPECT_EQ(roteiro.texts(), QStringList{u"Justificativa inválida !"_s});
    EXPECT_TRUE(j.isVisible());
    j.Memo1->setPlainText(QString(300, u'x'));
    EXPECT_EQ(j.Memo1->toPlainText().size(), 250);
    j.Memo1->setPlainText(u"   "_s); // blanks are a justification
    j.B_OK->click();
    EXPECT_EQ(j.result(), QDialog::Accepted);
    j.show();
    j.Memo1->setPlainText(u"Quantidade recebida a menor, fornecedor avisado"_s);
    SalvaRetrato(j, u"justificativa-baixa-divergencia.png"_s);
    j.Cancela1->trigger();
    EXPECT_EQ(j.result(), QDialog::Rejected);

    // Two obligatory rows (the header's total, a checked quantity), a warning (a unit value) and a
    // resolved warning; the checked quantity's row is in an occurrence.
    TotalProdutos(8001, 260.00);
    ValorUnitario(83301, 16.00);
    banco().execute(u"UPDATE tulva_mat.item_entrada SET quantidade_conferida = 3 WHERE sequencial_item_entrada = 83302"_s);
    banco().execute(u"CALL tulva_mat_pkg_nota_entrada.validar_nota(8001)"_s);
    Divergencia(83042, 8001, "A", "R");
    const QVariant conferida = banco().scalar(
        u"SELECT id_nota_entrada_divergencia FROM tulva_mat.nota_entrada_divergencia WHERE sequencial_nota_entrada = 8001 "
        u"AND tipo = 'O' AND valor_b = 3"_s);
    ASSERT_FALSE(conferida.isNull());
    ASSERT_EQ(banco().scalar(u"SELECT count(*) FROM tulva_mat.nota_entrada_divergencia WHERE sequencial_nota_entrada = 8001"_s).toInt(), 4);
    banco().execute(u"INSERT INTO tulva_mat.nota_entrada_ocorrencia (id_nota_entrada_ocorrencia, sequencial_nota_entrada, situacao) "
                    u"VALUES (83040, 8001, 'P')"_s);
    banco().execute(u"INSERT INTO tulva_mat.nota_entrada_ocorr_item (id_nota_entrada_ocorr_item, id_nota_entrada_ocorrencia, "
                    u"id_nota_entrada_divergencia, situacao) VALUES (83040, 83040, :d, 'P')"_s, {{u"d"_s, conferida}});
    entry_notes::subforms::TF_Consulta_Divergencia_Detalhe_Novo lista(*console->Q_Nota_Entrada().database());
    lista.AbreDivergencias(8001);
    ASSERT_EQ(lista.Q_Compra->recordCount(), 2);
    EXPECT_EQ(lista.windowTitle(), u"Detalhes Divergências"_s);
    // A divergence in red, a warning in black, the selection white on dark blue.
    const struct {
        const char* tipo;
        bool selecionada;
        QColor texto;
    } estilos[] = {{"O", false, Qt::red}, {"A", false, Qt::black}, {"O", true, Qt::white}};
    for (const auto& e : estilos) {
        platform::CellStyle s;
        entry_notes::subforms::TF_Consulta_Divergencia_Detalhe_Novo::EstiloCelula(QString::fromLatin1(e.tipo), e.selecionada, s);
        EXPECT_EQ(s.foreground, e.texto) << e.tipo;
    }
    lista.show();
    SalvaRetrato(lista, u"detalhes-divergencias.png"_s);
    banco().execute(u"DELETE FROM tulva_mat.nota_entrada_ocorr_item WHERE id_nota_entrada_ocorr_item = 83040"_s);
    banco().execute(u"DELETE FROM tulva_mat.nota_entrada_ocorrencia WHERE id_nota_entrada_ocorrencia = 83040"_s);
}

TEST_F(Divergencias, TheChosenAdvancesAreTiedAllOrNone)
{
    for (const char* sql : {
             "INSERT INTO tulva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, cgc_matriz, uf) VALUES "
             "(83101, 'Insumos Pantanal Filial Dourados', '22810001000215', '22810001000134', 'MS')",
             "INSERT INTO tulva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, numero_titulo, origem, codigo_fornecedor, "
             "data_emissao, data_vencimento, valor, data_baixa) VALUES "
             "(83201, 81, 'AD-831', 'A', 4081, '2026-11-01', '2026-11-05', 500, '2026-11-05'), "
             "(83202, 81, 'AD-832', 'A', 4081, '2026-11-02', '2026-11-06', 300, NULL), "
             "(83203, 81, 'CT-833', 'T', 83101, '2026-11-03', '2026-11-07', 800, '2026-11-07'), "
             "(83204, 81, 'MT-834', 'M', 4081, '2026-11-03', '2026-11-07', 800, '2026-11-07'), "
             "(83205, 8399, 'AD-835', 'A', 83101, '2026-11-04', '2026-11-08', 150, '2026-11-08'), "
             "(83206, 8398, 'AD-836', 'A', 4081, '2026-11-04', '2026-11-08', 150, '2026-11-08')",
             // The note's company is a branch of 8300, whose other branch 8399 is a sister of it;
             // 8398 is no company of the group.
             "INSERT INTO tulva_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (8300, 81), (8300, 8399)"})
        banco().execute(QString::fromUtf8(sql));
    const auto tiedTo = [this] {
        QStringList r;
        const platform::Result t = banco().exec(
            u"SELECT sequencial_titulo_pagar, sequencial_nota_entrada FROM tulva_fin.titulo_pagar "
            u"WHERE sequencial_titulo_pagar BETWEEN 83201 AND 83206 AND sequencial_nota_entrada IS NOT NULL ORDER BY 1"_s);
        for (int i = 0; i < t.rowCount(); ++i) r << t.value(i, 0).toString() + u":"_s + t.value(i, 1).toString();
        return r;
    };
    entry_notes::subforms::TF_Nota_Entrada_Detalhe_Titulo_Adiantamento w(*console->Q_Nota_Entrada().database());
    int aposVincular = 0;
    w.AposVincular = [&] { ++aposVincular; };
    // The family's advances and contracts of the group, the sister company's among them; not the
    // material title nor another group's.
    ASSERT_EQ(w.AbreTitulos(8001, u"22810001000134"_s, 81), 4);
    EXPECT_TRUE(w.Q_Titulo_Adiantamento->locate(u"NUMERO_TITULO"_s, u"AD-835"_s));
    w.show();
    // Ordered by a column's title.
    w.DBGrid1->onTitleClick(*w.DBGrid1, 6); // Valor Aberto
    EXPECT_EQ(w.Q_Titulo_Adiantamento->field(u"NUMERO_TITULO"_s).asString(), u"AD-835"_s);
    SalvaRetrato(w, u"titulos-adiantamento.png"_s);

    const auto escolhe = [&](const QStringList& numeros) {
        w.DBGrid1->clearSelection();
        platform::Query& q = *w.Q_Titulo_Adiantamento;
        for (const QString& n : numeros) {
            ASSERT_TRUE(q.locate(u"NUMERO_TITULO"_s, n)) << n.toStdString();
            w.DBGrid1->selectCurrentRow();
        }
    };
    w.SpeedButton1->click();
    EXPECT_EQ(roteiro.texts().value(0), u"ATENÇÃO: É necessário selecionar o(s) Titulo(s) !"_s);
    // The settled one first, then one not settled: nothing is tied.
    escolhe({u"AD-831"_s, u"AD-832"_s});
    w.SpeedButton1->click();
    EXPECT_EQ(roteiro.texts().value(1), u"O adiantamento não está liquidado! Efetue a liquidação deste título (AD-832) para poder "
                                        u"inclui-lo nos Vencimentos desta Nota!"_s);
    EXPECT_TRUE(tiedTo().isEmpty());
    EXPECT_EQ(aposVincular, 0);
    escolhe({u"AD-831"_s, u"CT-833"_s});
    w.SpeedButton1->click();
    EXPECT_EQ(tiedTo(), (QStringList{u"83201:8001"_s, u"83203:8001"_s}));
    EXPECT_EQ(aposVincular, 1);
    EXPECT_EQ(roteiro.texts().size(), 2);
    // Through the detail window: the list shown for the note's supplier and company, a title
    // tied there among the note's payables at once.
    banco().execute(u"UPDATE tulva_fin.titulo_pagar SET sequencial_nota_entrada = NULL WHERE sequencial_titulo_pagar BETWEEN 83201 AND 83206"_s);
    int listados = -1, pagaveis = -1;
    Abre(8001, [&] {
        roteiro.onModal([&](QDialog& d) {
            auto* t = qobject_cast<entry_notes::subforms::TF_Nota_Entrada_Detalhe_Titulo_Adiantamento*>(&d);
            EXPECT_NE(t, nullptr);
            if (!t) return int(QDialog::Rejected);
            listados = t->Q_Titulo_Adiantamento->recordCount();
            EXPECT_TRUE(t->Q_Titulo_Adiantamento->locate(u"NUMERO_TITULO"_s, u"AD-831"_s));
            t->DBGrid1->selectCurrentRow();
            t->SpeedButton1->click();
            pagaveis = detalhe->Q_Titulo_Pagar->recordCount();
            return int(QDialog::Rejected);
        });
        detalhe->AbreTitulosAdiantamento();
    });
    EXPECT_EQ(listados, 4);
    EXPECT_EQ(pagaveis, 1);
    EXPECT_EQ(tiedTo(), QStringList{u"83201:8001"_s});
    banco().execute(u"DELETE FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar BETWEEN 83201 AND 83206"_s);
    banco().execute(u"DELETE FROM tulva_fis.filial WHERE codigo_empresa = 8300"_s);
    banco().execute(u"DELETE FROM tulva_mat.fornecedor WHERE codigo_fornecedor = 83101"_s);
}

// Adding an instalment to 8001 (the supplier 4081 holding a settled advance with an open value):
// the note saved, then the supplier's advances offered while its instalments leave part of its
// total; none once they cover it; a withheld tax without its payable's configuration refused with
// the warning that names it, before anything is saved or offered.
TEST_F(Divergencias, AddingAnInstalmentOffersTheAdvancesOnlyWhileTheNoteIsNotCovered)
{
    for (const char* sql : {
             "INSERT INTO tulva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, numero_titulo, origem, codigo_fornecedor, "
             "data_emissao, data_vencimento, valor, data_baixa) VALUES (83211, 81, 'AD-841', 'A', 4081, '2026-11-01', '2026-11-05', "
             "100, '2026-11-05'), (83212, 81, 'NF-1001/1', 'M', 4081, '2026-12-01', '2026-12-31', 250, NULL)",
             "INSERT INTO tulva_fis.tipo_imposto (codigo_tipo_imposto, descricao, retencao_fonte, gera_titulo_pagar) "
             "VALUES (8391, 'IRRF SERVICOS', 1, 1)"})
        banco().execute(QString::fromUtf8(sql));
    const double total = Coluna(8001, "valor_total").toDouble();
    ASSERT_GT(total, 0);
    const struct Caso {
        const char* nome;
        double coberto;             // what the note's instalments paid of it
        bool impostoSemConfiguracao; // a withheld-tax line whose payable the company does not configure
        bool ofereceAdiantamentos;
        const char* aviso;
    } casos[] = {
        {"descoberta", 0, false, true, nullptr},
        {"em parte", 100, false, true, nullptr},
        {"coberta", total, false, false, nullptr},
        {"imposto retido sem configuração", 0, true, false,
         "Configure os parâmetros para Geração do Título a Pagar Em Detalhes do Cadastro Tipo Imposto!\nTipo Imposto: \n8391-IRRF SERVICOS"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.coberto > 0)
            banco().execute(u"INSERT INTO tulva_mat.vencimentos_nota (sequencial_vencimento, sequencial_titulo_pagar, valor, valor_pago, "
                            u"sequencial_nota_entrada) VALUES (83291, 83212, :v, :v, 8001)"_s,
                            {{u"v"_s, c.coberto}});
        if (c.impostoSemConfiguracao)
            banco().execute(u"INSERT INTO tulva_mat.tributacao_entrada (sequencial_nota_entrada, codigo_tipo_imposto, imposto_creditado) "
                            u"VALUES (8001, 8391, 5)"_s);
        const qsizetype avisosAntes = roteiro.texts().size();
        int listados = -1, janelas = -1;
        bool habilitado = false;
        Abre(8001, [&] {
            // Only the advances' window is expected; any other modal run counts against the case.
            if (c.ofereceAdiantamentos)
                roteiro.onModal([&](QDialog& d) {
                    auto* t = qobject_cast<entry_notes::subforms::TF_Nota_Entrada_Detalhe_Titulo_Adiantamento*>(&d);
                    EXPECT_NE(t, nullptr) << d.metaObject()->className();
                    if (t) listados = t->Q_Titulo_Adiantamento->recordCount();
                    return int(QDialog::Rejected);
                });
            habilitado = detalhe->b_add_vencimento->isEnabled();
            const int antes = roteiro.modalRuns();
            detalhe->b_add_vencimento->click();
            janelas = roteiro.modalRuns() - antes;
        });
        EXPECT_TRUE(habilitado);
        EXPECT_EQ(janelas, c.ofereceAdiantamentos ? 1 : 0);
        if (c.ofereceAdiantamentos) {
            EXPECT_GT(listados, 0);
        }
        // The save's own questions aside, the refusal's warning only.
        const QStringList avisos = roteiro.texts().mid(avisosAntes).filter(u"Tipo Imposto"_s);
        if (c.aviso) {
            EXPECT_EQ(avisos, QStringList{QString::fromUtf8(c.aviso)});
        } else {
            EXPECT_TRUE(avisos.isEmpty()) << avisos.join(u" | "_s).toStdString();
        }
        banco().execute(u"DELETE FROM tulva_mat.vencimentos_nota WHERE sequencial_vencimento = 83291"_s);
        banco().execute(u"DELETE FROM tulva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 8001 AND codigo_tipo_imposto = 8391"_s);
    }
    banco().execute(u"DELETE FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar IN (83211, 83212)"_s);
    banco().execute(u"DELETE FROM tulva_fis.tipo_imposto WHERE codigo_tipo_imposto = 8391"_s);
}

} // namespace
} // namespace tulva::test
