// The console's boleto steps on the `edoc_console` and boleto seeds: titles 6003 (account 613) and
// 6006 (account 616) of species 601 belong to authorised note 7105 of romaneio 71. Through the
// boleto form ("TM") by remittance type, homologation, card collection and note situation; through
// the web service against its fake ("PM": nosso números generated for ".", a failing one logged in
// red with its title); only the authorised notes' titles on the romaneio tab; and through the
// send's, the e-mail re-send's and the Documents run's call points.
#include "fiscal_docs/integrations/BoletosConsole.h"

#include "CancelamentoSupport.h"
#include "boleto_web/ServicoFalso.h"
#include "boleto_web/ServicoNasConfiguracoes.h"
#include "fiscal_docs/outputs/ExecucaoDocumentos.h"
#include "fiscal_docs/outputs/InstalaDocumentos.h"
#include "support/Programas.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextEdit>

using namespace tulva;
using namespace tulva::fiscal_docs;
using namespace tulva::boleto_web::teste;
using boleto_web::Json;

namespace {

class BoletosConsole : public test::ConsoleCancelamento {
protected:
    void SetUp() override
    {
        test::ConsoleCancelamento::SetUp();
        test::Semeia(banco(), {"boleto_titulos", "boleto_avisos"});
        executa(R"(
            UPDATE tulva_fin.relacionamento_titulo_receber SET sequencial_nota_saida = 7105, sequencial_pedido = 7105
             WHERE sequencial_titulo_receber IN (6003, 6006);
            UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = NULL, linha_digitavel_boleto = NULL, situacao_aprovacao = NULL
             WHERE sequencial_titulo_receber IN (6003, 6006);
            UPDATE tulva_fin.conta_corrente SET tipo_remessa = NULL WHERE sequencial_conta_corrente IN (613, 616);
            UPDATE tulva_fin.parametros_cobranca SET codigo_operacao = '5544' WHERE id_parametros_cobranca = 616;
            INSERT INTO tulva_fin.homologacao_boleto (id_homologacao_boleto, id_especie_cobranca, sequencial_conta_corrente)
            VALUES (9611, 601, 613), (9612, 601, 616);)");
        boletos = integrations::InstalaBoletos(*janela, documentos);
    }
    void TearDown() override
    {
        boletos.reset();
        test::ConsoleCancelamento::TearDown();
    }
    // Each statement of `sql` in turn (statements end with ";" at the end of a line).
    void executa(const char* sql)
    {
        for (const QString& comando : QString::fromUtf8(sql).split(QRegularExpression(QStringLiteral(";\\s*(\\n|$)"))))
            if (!comando.trimmed().isEmpty()) banco().execute(comando);
    }
    int quantos(const QString& sql) { return banco().scalar(sql).toInt(); }
    int boletosGravados()
    {
        return quantos(QStringLiteral("SELECT count(*) FROM tulva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber IN (6003, 6006)"));
    }
    int chavesOcupadas(const QList<int>& chaves)
    {
        int n = 0;
        for (int k : chaves)
            n += quantos(QStringLiteral("SELECT count(*) FROM tulva.clausula_in WHERE chave = %1").arg(k));
        return n;
    }
    QString nossoNumero(int titulo)
    {
        return banco().scalar(QStringLiteral("SELECT numero_titulo_banco FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = %1")
                                  .arg(titulo)).toString();
    }
    // The log's lines with their colours, "text" for black lines and "[red] text" for red ones.
    static QStringList linhas(const QTextEdit& log)
    {
        QStringList v;
        for (QTextBlock b = log.document()->begin(); b.isValid(); b = b.next()) {
            const QColor cor = b.begin().atEnd() ? QColor(Qt::black) : b.begin().fragment().charFormat().foreground().color();
            if (b.text().isEmpty()) continue;
            v << (cor == console::kVermelho ? QStringLiteral("[red] ") : cor == console::kVerde ? QStringLiteral("[green] ") : QString())
                     + b.text();
        }
        return v;
    }

    outputs::PassosDocumentos documentos;
    std::shared_ptr<integrations::BoletosConsole> boletos;
    QStringList log;
};

} // namespace

// After a send on the NF-e tab: the note's titles issued through the boleto form when the account
// remits locally, its accounts are homologated, the note is authorised and not paid by card.
TEST_F(BoletosConsole, TheBoletoFormIssuesTheAuthorisedNotesBoletosByRemittanceType)
{
    struct Caso {
        const char* nome;
        const char* preparo;
        int gravados;
        bool iniciou;      // "Iniciando geração e envio dos Boletos..." logged
        bool recusada;     // the homologation check's warning shown
    } casos[] = {
        {"empty remittance type: the boleto form", "", 2, true, false},
        {"TM", "UPDATE tulva_fin.conta_corrente SET tipo_remessa = 'TM' WHERE sequencial_conta_corrente = 613", 2, true, false},
        {"another type issues nothing", "UPDATE tulva_fin.conta_corrente SET tipo_remessa = 'XX' WHERE sequencial_conta_corrente = 613",
         0, false, false},
        {"an account not homologated", "DELETE FROM tulva_fin.homologacao_boleto WHERE id_homologacao_boleto = 9612", 0, false, true},
        {"a supplier-pay authorisation passes the check",
         "DELETE FROM tulva_fin.homologacao_boleto WHERE id_homologacao_boleto = 9612;\n"
         "UPDATE tulva_fin.titulo_receber SET supplier_codigo_autorizacao = 'AUT-1' WHERE sequencial_titulo_receber = 6006",
         2, true, false},
        {"paid by card: no boleto form",
         "INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (9605, 'CARTAO', 'CA');\n"
         "UPDATE tulva_ven.pedido SET id_especie_cobranca = 9605 WHERE sequencial_pedido = 7105",
         0, false, false},
        {"a note in editing", "UPDATE tulva_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 7105", 0, false, false},
        // A title of a collection kind that gets no boleto has no boleto account to check.
        {"a title of another kind beside them",
         "INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido) "
         "VALUES (6011, 7105, 7105)",
         2, true, false},
        // The note reaches key 9, but with no title there is nothing homologated: no form runs.
        {"a note without titles", "DELETE FROM tulva_fin.relacionamento_titulo_receber WHERE sequencial_titulo_receber IN (6003, 6006)",
         0, false, false},
    };
    test::Programas programas;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute(QStringLiteral("SAVEPOINT caso"));
        if (*c.preparo) executa(c.preparo);
        const int antes = int(ui.texts().size());
        noConsole(
            [&](console::TF_eDoc& j) {
                j.cliente().limpaLog();
                j.processarBoletosNFe(*j.Q_NFe);
                log = linhas(*j.MemoProgresso);
            },
            7105);
        EXPECT_EQ(boletosGravados(), c.gravados) << log.join(u'\n').toStdString();
        EXPECT_EQ(log.contains(QStringLiteral("Iniciando geração e envio dos Boletos...")), c.iniciou) << log.join(u'\n').toStdString();
        if (c.iniciou) { EXPECT_TRUE(log.contains(QStringLiteral("[green] Geração dos Boletos Concluída..."))) << log.join(u'\n').toStdString(); }
        const QStringList mostradas = ui.texts().mid(antes);
        EXPECT_EQ(mostradas.filter(QStringLiteral("Não está homologada a impressão de boleto")).size(), c.recusada ? 1 : 0)
            << mostradas.join(u'|').toStdString();
        EXPECT_EQ(chavesOcupadas({7, 9}), 0);
        banco().execute(QStringLiteral("ROLLBACK TO SAVEPOINT caso"));
    }
}

// "PM" on the romaneio tab: the romaneio's titles numbered where the first has "." (the one whose
// range is over logged in red with its title, and sent all the same, the service refusing it),
// registered one by one, the registered one's PDF stored and the joint PDF printed; the keys
// cleared.
TEST_F(BoletosConsole, TheWebServiceNumbersRegistersAndPrintsTheRomaneiosBoletos)
{
    ServicoFalso servico;
    ServicoNasConfiguracoes configuracao{servico};
    test::Programas programas;
    executa(R"(
        UPDATE tulva_fin.conta_corrente SET tipo_remessa = 'PM' WHERE sequencial_conta_corrente = 613;
        UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = '.', id_integracao_plugboleto = NULL
         WHERE sequencial_titulo_receber IN (6003, 6006);
        UPDATE tulva_fin.banco SET numero_boleto = 10 WHERE codigo_banco = 707;
        UPDATE tulva_fin.conta_corrente SET nosso_numero_fim = 5 WHERE sequencial_conta_corrente = 616;)");
    servico.emSequencia(kLote, {Resposta{200, Envelope({{"_sucesso", {{{"idintegracao", "W6003"}}}}, {"_falha", Json::array()}}).dump()},
                                Resposta{400, R"({"_erro":"TituloNossoNumero obrigatório"})"}});
    servico.responde(kBoletos, [](const Chamada& c) {
        return Resposta{200, Envelope(Json::array({{{"idintegracao", c.idIntegracao}, {"situacao", "EMITIDO"}, {"pdf", ""}}})).dump()};
    });
    servico.responde(kImpressao, [](const Chamada&) { return Resposta{200, Envelope({{"protocolo", "P-W6003"}}).dump()}; });
    servico.responde(kArquivo, [](const Chamada& c) { return Resposta{200, "%PDF-" + c.parametro, "application/pdf"}; });

    noConsole([&](console::TF_eDoc& j) {
        j.cliente().limpaLog();
        j.processarBoletosNFe(*j.Q_Romaneio);
        log = linhas(*j.MemoProgresso);
    });
    const QString texto = log.join(u'\n');
    EXPECT_NE(nossoNumero(6003), QStringLiteral("."));
    EXPECT_FALSE(nossoNumero(6003).isEmpty());
    EXPECT_EQ(nossoNumero(6006), QStringLiteral("."));
    EXPECT_TRUE(log.contains(QStringLiteral("[red] Falha ao gerar o nosso número do título 6006: "
                                            "A faixa de nosso-número da conta corrente Daycoval Cobrança acabou!")))
        << texto.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Incluindo Boletos no PlugBoleto. Por Favor, Aguarde..."))) << texto.toStdString();
    // One registration a title in note order; the first carries the number the database gave.
    ASSERT_EQ(servico.chamadas(kLote).size(), 2u);
    EXPECT_NE(servico.chamadas(kLote)[0].corpo.find(nossoNumero(6003).toStdString()), std::string::npos);
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT id_integracao_plugboleto FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 6003")),
              QStringLiteral("W6003"));
    EXPECT_EQ(quantos(QStringLiteral("SELECT count(*) FROM tulva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 6003")), 1);
    EXPECT_EQ(programas.dados("imprime_arquivo", 1).size(), 1);
    EXPECT_EQ(boletosGravados(), 1) << "the boleto form never ran";
    EXPECT_EQ(chavesOcupadas({9, 10, 12, 13}), 0);
}

// The call points: "Envia" on the romaneio tab issues the boletos of the romaneio's authorised
// notes after the batch; the e-mail re-send, when the company e-mails boletos and the user says
// yes, sends the selected note's boletos again through the boleto form.
TEST_F(BoletosConsole, TheSendAndTheEmailResendIssueThroughTheirCallPoints)
{
    test::Programas programas;
    noConsole([&](console::TF_eDoc& j) {
        marca(j, {7101});
        j.btnEnvia->click();
        log = linhas(*j.MemoProgresso);
    });
    EXPECT_EQ(situacao(7101), "A");
    EXPECT_EQ(boletosGravados(), 2) << log.join(u'\n').toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("[green] Geração dos Boletos Concluída..."))) << log.join(u'\n').toStdString();

    // The re-send: the notices of the recorded boletos queued again, none generated.
    executa("UPDATE tulva_nfe.parametros SET enviar_email_boleto = 1 WHERE codigo_empresa = 1");
    const int avisos = quantos(QStringLiteral("SELECT count(*) FROM tulva.notificacao"));
    ui.answer(QMessageBox::No);  // the e-mail of the notes
    ui.answer(QMessageBox::Yes); // the boletos
    noConsole(
        [&](console::TF_eDoc& j) {
            j.btnReenviaEmail->click();
            log = linhas(*j.MemoProgresso);
        },
        7105);
    EXPECT_EQ(boletosGravados(), 2);
    EXPECT_EQ(quantos(QStringLiteral("SELECT count(*) FROM tulva.notificacao")), avisos + 2) << log.join(u'\n').toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("[green] Geração dos Boletos Concluída..."))) << log.join(u'\n').toStdString();
}

// "Documentos" with the console's boleto call points: the remittance type sends "PM" and "PA" to
// the web service and ends the run; locally, the homologation check guards the boleto form, which the
// console is lent to.
TEST_F(BoletosConsole, TheDocumentsRunTakesTheRemittanceTypeAndTheHomologationCheck)
{
    ServicoFalso servico;
    ServicoNasConfiguracoes configuracao{servico};
    test::Programas programas;
    servico.responde(kLote, Resposta{200, Envelope({{"_sucesso", {{{"idintegracao", "W1"}}}}, {"_falha", Json::array()}}).dump()});
    servico.responde(kBoletos, [](const Chamada& c) {
        return Resposta{200, Envelope(Json::array({{{"idintegracao", c.idIntegracao}, {"situacao", "EMITIDO"}, {"pdf", ""}}})).dump()};
    });
    servico.responde(kImpressao, Resposta{200, Envelope({{"protocolo", "P-W1"}}).dump()});
    servico.responde(kArquivo, [](const Chamada& c) { return Resposta{200, "%PDF-" + c.parametro, "application/pdf"}; });
    outputs::InstalaDocumentos(*janela, documentos);
    struct Caso {
        const char* nome;
        const char* preparo;
        int gravados;   // boletos recorded: by the form, or the PDFs the service handed
        size_t web;     // registrations at the service
        bool recusada;  // the homologation warning shown
    } casos[] = {
        {"homologated: the form previews", "", 2, 0, false},
        {"an account not homologated", "DELETE FROM tulva_fin.homologacao_boleto WHERE id_homologacao_boleto = 9612", 0, 0, true},
        {"PM: the web service", "UPDATE tulva_fin.conta_corrente SET tipo_remessa = 'PM' WHERE sequencial_conta_corrente = 613", 2, 2,
         false},
        {"PA: the web service", "UPDATE tulva_fin.conta_corrente SET tipo_remessa = 'PA' WHERE sequencial_conta_corrente = 613", 2, 2,
         false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute(QStringLiteral("SAVEPOINT caso"));
        if (*c.preparo) executa(c.preparo);
        const size_t antesWeb = servico.chamadas(kLote).size();
        const int antes = int(ui.texts().size());
        noConsole([&](console::TF_eDoc& j) {
            marca(j, {7105});
            j.btnDocumentos->click();
        });
        EXPECT_EQ(boletosGravados(), c.gravados);
        EXPECT_EQ(servico.chamadas(kLote).size() - antesWeb, c.web);
        const QStringList mostradas = ui.texts().mid(antes);
        EXPECT_EQ(mostradas.filter(QStringLiteral("Não está homologada a impressão de boleto")).size(), c.recusada ? 1 : 0)
            << mostradas.join(u'|').toStdString();
        banco().execute(QStringLiteral("ROLLBACK TO SAVEPOINT caso"));
    }
}

// On the romaneio tab the remittance type is read over every note of the romaneio, but only the
// authorised notes' titles reach the boleto form: title 6005 of note 7101, in editing, gets none.
TEST_F(BoletosConsole, OnTheRomaneioTabOnlyTheAuthorisedNotesGetBoletos)
{
    test::Programas programas;
    executa(R"(
        UPDATE tulva_fin.relacionamento_titulo_receber SET sequencial_nota_saida = 7101, sequencial_pedido = 7101
         WHERE sequencial_titulo_receber = 6005;
        UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = NULL, linha_digitavel_boleto = NULL, situacao_aprovacao = NULL
         WHERE sequencial_titulo_receber = 6005;)");
    noConsole([&](console::TF_eDoc& j) {
        j.cliente().limpaLog();
        j.processarBoletosNFe(*j.Q_Romaneio);
        log = linhas(*j.MemoProgresso);
    });
    EXPECT_EQ(boletosGravados(), 2) << log.join(u'\n').toStdString();
    EXPECT_EQ(quantos(QStringLiteral("SELECT count(*) FROM tulva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 6005")), 0);
    EXPECT_EQ(chavesOcupadas({7, 9}), 0);
}
