// The risk-management service's master-data steps on real PostgreSQL against the REST stand-in,
// through the console's "Envia" at status 0: each record found (its code stored) or inserted,
// inserts answered without their code, the assistant's cases, a failing insert inside its lookup,
// an answer past the time-out and a dropped one, the application header and Basic on every call,
// and the update steps no operation calls.
#include "integrations/monitoring_console/PassosRisco.h"

#include "host/ServicosIntegracaoLocal.h"
#include "frame/Sessao.h"
#include "platform/Connection.h"
#include "support/ConfiguracaoDaVez.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include "platform/Abort.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::integrations::monitoring_console;
using Resposta = host::ServicosIntegracaoLocal::Resposta;

namespace {

const QString kVeiculo = QStringLiteral("/ws/veiculo/DEF5678");
const QString kMotorista = QStringLiteral("/ws/motorista/123.456.789-09");
const QString kAjudante = QStringLiteral("/ws/ajudante/987.654.321-00");
const QString kTransportador = QStringLiteral("/ws/transportador/12.345.678/0001-90");

class PassosRiscoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco = test::TestDatabase::instance().connect();
        frame::PreparaSessao(*banco, 1);
        // The seeds are conditional on these counts, so rows can outlast a test. That is why the
        // statements after them reset the columns the tests change instead of relying on freshly
        // seeded values.
        test::SemeiaSeFaltar(*banco, "integracoes", QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_api WHERE id_integracao_api = 93"));
        test::SemeiaSeFaltar(*banco, "monitoramento_console", QStringLiteral("SELECT count(*) FROM tulva_ven.romaneio WHERE sequencial_romaneio = 9301"));
        test::SemeiaSeFaltar(*banco, "monitoramento_risco", QStringLiteral("SELECT count(*) FROM tulva_ven.romaneio WHERE sequencial_romaneio = 9401"));
        banco->execute(QStringLiteral("DELETE FROM tulva_mat.integracao_log"));
        banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_api SET url = :url WHERE id_integracao_api = 94"),
                       {{QStringLiteral("url"), servico.url()}});
        banco->execute(QStringLiteral("UPDATE tulva_fro.equipamento SET id_integracao_trafegus = NULL WHERE codigo_equipamento = 9401"));
        // 9401 is the driver and 9402 the assistant. With both codes empty, any value found later
        // was stored by the test that is running.
        banco->execute(QStringLiteral("UPDATE tulva_rh.funcionario SET id_motorista_trafegus = NULL WHERE codigo_funcionario IN (9401, 9402)"));
        // The assistant is put back as well, because TheAssistantsCases empties that column and
        // fills the second one.
        banco->execute(QStringLiteral("UPDATE tulva_ven.romaneio SET status_monitoramento = NULL, codigo_entregador = 9402, codigo_entregador2 = NULL "
                                      "WHERE sequencial_romaneio = 9401"));
        servico.defineLogin(QStringLiteral("usuario-trafegus"), QStringLiteral("senha-trafegus-teste"));
        // The trip's insertion and start, which follow the master data in "Envia", succeed.
        banco->execute(QStringLiteral("UPDATE tulva_ven.romaneio SET id_viagem_trafegus = NULL WHERE sequencial_romaneio = 9401"));
        // The two answers depend on each other: the trip code 777 given here is the one in the
        // address of the status call answered on the next line.
        servico.responde(QStringLiteral("/ws/viagem"), {200, R"({"cod_viagem": "777"})"});
        servico.responde(QStringLiteral("/ws/viagem/777/status"), {201, R"({"status": "ok"})"});
    }

    // The console as FormShow leaves it for company 94's romaneio 9401, the application code
    // read from the deployed settings.
    void abre()
    {
        linhas.clear();
        cores.clear();
        // Text and colour are appended together, so the same index in both lists belongs to one
        // console line; corDe relies on that.
        console = std::make_unique<ConsoleMonitoramento>(*banco, [this](const QString& t, const QColor& c) {
            linhas << t;
            cores << c;
        });
        console->vCodigoEmpresa = 94;
        console->vSequencialRomaneio = 9401;
        // The setting must be in place before the operations object is built below; the tests then
        // look for 321 in the X-App-Trafegus header.
        test::ConfiguracaoDaVez config({{QStringLiteral("monitoramento/aplicacao_risco"), QStringLiteral("321")}});
        operacoes = std::make_unique<OperacoesConsole>(*console, Q_Parametros(*banco, 94));
        // The assistant is read once, here. A test that changes the romaneio's codigo_entregador
        // has to do so before calling abre or envia, or the old assistant is used.
        operacoes->ajudante = Q_BuscaAjudanteRomaneio(*banco, 94, 9401);
    }
    // "Envia" at status 0 (a run that reached the trip's start left the romaneio at 2).
    void envia()
    {
        // Clearing the trip code too lets a test tell from that column whether this press created
        // a trip. The log, the recorded calls and the stored master-data codes are not cleared
        // here, so tests that press repeatedly clear what they count.
        banco->execute(QStringLiteral("UPDATE tulva_ven.romaneio SET status_monitoramento = NULL, id_viagem_trafegus = NULL "
                                      "WHERE sequencial_romaneio = 9401"));
        abre();
        operacoes->Botao(QStringLiteral("Envia"));
    }

    QString veiculo()
    {
        // A NULL column comes back as an empty text, which is how the expectations write "no code
        // stored".
        return banco->scalar(QStringLiteral("SELECT id_integracao_trafegus FROM tulva_fro.equipamento WHERE codigo_equipamento = 9401")).toString();
    }
    // Serves the driver (9401) and the assistant (9402) alike, since both codes live in the same
    // column of funcionario.
    QString pessoa(int funcionario)
    {
        return banco->scalar(QStringLiteral("SELECT id_motorista_trafegus FROM tulva_rh.funcionario WHERE codigo_funcionario = :f"),
                             {{QStringLiteral("f"), funcionario}}).toString();
    }
    // Rows are filled by position in log(), so the order of these fields has to follow the columns
    // of its SELECT.
    struct LinhaLog {
        int recurso;
        QString identificador, situacao, retorno, envio, chave;
    };
    // The log's rows; those of the trip's insertion, start and cancellation only when asked.
    QList<LinhaLog> log(bool viagem = false)
    {
        // A true :viagem makes the whole condition true and lets the trip's resources through.
        // Ordering by the row's id gives the order of writing, which the tests use when they index
        // rows or take the last one.
        const platform::Result r = banco->exec(QStringLiteral(
            "SELECT id_integracao_recurso, identificador, situacao, json_retorno, json_envio, chave FROM tulva_mat.integracao_log "
            " WHERE :viagem OR id_integracao_recurso NOT IN (9413, 9414, 9415) ORDER BY id_integracao_log"),
                                               {{QStringLiteral("viagem"), viagem}});
        QList<LinhaLog> l;
        for (int i = 0; i < r.rowCount(); ++i)
            l.append({r.value(i, 0).toInt(), r.value(i, 1).toString(), r.value(i, 2).toString(), r.value(i, 3).toString(),
                      r.value(i, 4).toString(), r.value(i, 5).toString()});
        return l;
    }
    // The master-data calls (the trip's left out).
    QStringList caminhos()
    {
        QStringList c;
        // The prefix drops the trip's insertion and its status call alike. What remains reads like
        // "GET /ws/veiculo/DEF5678", in the order the calls arrived.
        for (const auto& x : servico.chamadas())
            if (!x.caminho.startsWith(QStringLiteral("/ws/viagem"))) c << x.metodo + QLatin1Char(' ') + x.caminho;
        return c;
    }
    // Gives the colour of the first line with exactly this text. For a line that was not written,
    // indexOf gives -1 and value() returns an invalid QColor, so comparing with a real colour also
    // proves the line exists.
    QColor corDe(const QString& linha) { return cores.value(linhas.indexOf(linha)); }

    std::unique_ptr<platform::Connection> banco;
    host::ServicosIntegracaoLocal servico;
    std::unique_ptr<ConsoleMonitoramento> console;
    // Declared after the console it refers to, so it is destroyed before it; the console in turn
    // goes before the connection it was given.
    std::unique_ptr<OperacoesConsole> operacoes;
    QStringList linhas;
    QList<QColor> cores;
};

TEST_F(PassosRiscoTest, EveryRecordFoundHasItsCodeStoredAndNothingInserted)
{
    // The answers come in two shapes on purpose: the code inside an array named after the
    // resource, as here, or at the top level, as in the assistant's answer. Both must be read.
    servico.responde(kVeiculo, {200, R"({"veiculo": [{"codigo": "V77", "placa": "DEF5678"}]})"});
    servico.responde(kMotorista, {200, R"({"motorista": [{"codigo": "M88"}]})"});
    servico.responde(kAjudante, {200, R"({"codigo": "A99"})"});
    servico.responde(kTransportador, {200, R"({"transportador": [{"codigo": "T11"}]})"});
    envia();
    // Comparing the whole list fixes the order vehicle, driver, assistant, carrier, and a POST
    // anywhere in it would fail the test.
    EXPECT_EQ(caminhos(), (QStringList{QStringLiteral("GET ") + kVeiculo, QStringLiteral("GET ") + kMotorista,
                                       QStringLiteral("GET ") + kAjudante, QStringLiteral("GET ") + kTransportador}));
    // This runs over the unfiltered calls, so the trip's insertion and start are checked for the
    // header and the login too.
    for (const auto& c : servico.chamadas()) {
        EXPECT_EQ(c.cabecalho(QStringLiteral("X-App-Trafegus")), QStringLiteral("321")) << c.caminho.toStdString();
        EXPECT_TRUE(c.basicaAceita) << c.caminho.toStdString();
    }
    EXPECT_EQ(veiculo(), QStringLiteral("V77"));
    EXPECT_EQ(pessoa(9401), QStringLiteral("M88"));
    EXPECT_EQ(pessoa(9402), QStringLiteral("A99"));
    EXPECT_FALSE(console->vErro);
    EXPECT_EQ(corDe(QStringLiteral("Veículo encontrado, iniciando atualização do veículo")), CorSucesso());
    EXPECT_EQ(corDe(QStringLiteral("Motorista encontrado, iniciando atualização do motorista")), CorSucesso());
    // The assistant's "found" line has the progress colour where the other three have the success
    // colour. In the "not found" lines of the next test the vehicle and the assistant swap these
    // colours.
    EXPECT_EQ(corDe(QStringLiteral("Ajudante encontrado, iniciando atualização do ajudante")), CorProgresso());
    EXPECT_EQ(corDe(QStringLiteral("Transportador encontrado")), CorSucesso());
    const auto l = log();
    ASSERT_EQ(l.size(), 4);
    // The driver's and the assistant's keys differ in the last digit, 94011 and 94012, which keeps
    // the two people of one romaneio apart in the log. The assistant's lookup text has no space
    // after "Romaneio:", while its insert's text has one.
    const struct {
        int recurso;
        const char* identificador;
        const char* chave;
    } esperado[] = {
        {9402, "BuscarVeiculo Placa: DEF5678 CONSULTA", "9401"},
        {9405, "BuscarMotorista Romaneio: 9401 CONSULTA", "94011"},
        {9408, "BuscarAjudante Romaneio:9401 CONSULTA", "94012"},
        {9411, "BuscarTransportador Romaneio: 9401 CONSULTA", "12.345.678/0001-90"},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(l[i].recurso, esperado[i].recurso);
        EXPECT_EQ(l[i].identificador, QString::fromUtf8(esperado[i].identificador));
        EXPECT_EQ(l[i].chave, QString::fromUtf8(esperado[i].chave));
        EXPECT_EQ(l[i].situacao, QStringLiteral("Integração Concluida"));
        EXPECT_TRUE(l[i].envio.startsWith(servico.url() + QStringLiteral("/ws/"))) << l[i].envio.toStdString(); // the address
        // The login travels in the Basic header, and its password must not reach the logged
        // request.
        EXPECT_FALSE(l[i].envio.contains(QStringLiteral("senha-trafegus-teste")));
    }
}

TEST_F(PassosRiscoTest, RecordsTheServiceDoesNotKnowAreInsertedWrappedAndTheirCodesStored)
{
    // The lookups answer without "codigo" (one an error answer): each is taken as not found.
    servico.responde(kVeiculo, {404, R"({"error": [{"mensagem": "Veiculo nao encontrado"}]})"});
    // Each insert names its code differently: codigo_veiculo, codigo_motorista, codigo_embarcador
    // for the assistant and codigo_transportador, where the lookups use plain "codigo". The
    // driver's answer is also wrapped in an array.
    servico.responde(QStringLiteral("/ws/veiculo"), {201, R"({"codigo_veiculo": "V1"})"});
    servico.responde(QStringLiteral("/ws/motorista"), {201, R"({"motorista": [{"codigo_motorista": "M1"}]})"});
    servico.responde(QStringLiteral("/ws/ajudante"), {201, R"({"codigo_embarcador": "A1"})"});
    servico.responde(QStringLiteral("/ws/transportador"), {201, R"({"codigo_transportador": "T1"})"});
    envia();
    EXPECT_FALSE(console->vErro);
    QList<host::ServicosIntegracaoLocal::Chamada> chamadas; // the master data's, before the trip's
    for (const auto& x : servico.chamadas())
        if (!x.caminho.startsWith(QStringLiteral("/ws/viagem"))) chamadas << x;
    // Four pairs of lookup and insert. The check is fatal because the loop below indexes up to
    // position 7.
    ASSERT_EQ(chamadas.size(), 8);
    // Bodies are compared byte for byte, so key order and the absence of spaces count. The
    // carrier's keys run documento, tipo, nome, razao, which is not alphabetical: building them
    // with a type that sorts its keys, such as QJsonObject, would break the comparison.
    const struct {
        const char* caminho;
        const char* corpo;
    } esperado[] = {
        {"GET /ws/veiculo/DEF5678", ""}, // a GET carries no body
        {"POST /ws/veiculo", R"({"veiculo":[{"placa":"DEF5678","tipo_veiculo":"3"}]})"},
        {"GET /ws/motorista/123.456.789-09", ""},
        {"POST /ws/motorista", R"({"motorista":[{"cpf_motorista":"123.456.789-09","nome":"MOTORISTA RISCO"}]})"},
        {"GET /ws/ajudante/987.654.321-00", ""},
        {"POST /ws/ajudante", R"({"ajudante":[{"cpf_ajudante":"987.654.321-00","nome":"AJUDANTE RISCO"}]})"},
        {"GET /ws/transportador/12.345.678/0001-90", ""},
        {"POST /ws/transportador",
         R"({"transportador":[{"documento_transportador":"12.345.678/0001-90","tipo_pessoa":"pjur","nome":"RISCO TRANSPORTES LTDA","razao_social":"RISCO TRANSPORTES LTDA"}]})"},
    };
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(chamadas[i].metodo + QLatin1Char(' ') + chamadas[i].caminho, QString::fromUtf8(esperado[i].caminho));
        EXPECT_EQ(chamadas[i].corpo, QByteArray(esperado[i].corpo));
        EXPECT_EQ(chamadas[i].cabecalho(QStringLiteral("X-App-Trafegus")), QStringLiteral("321"));
        EXPECT_TRUE(chamadas[i].basicaAceita);
    }
    EXPECT_EQ(veiculo(), QStringLiteral("V1"));
    EXPECT_EQ(pessoa(9401), QStringLiteral("M1"));
    EXPECT_EQ(pessoa(9402), QStringLiteral("A1"));
    EXPECT_EQ(corDe(QStringLiteral("Veículo não encontrado, iniciando inclusão do veículo")), CorProgresso());
    EXPECT_EQ(corDe(QStringLiteral("Ajudante não encontrado, iniciando inclusão do ajudante")), CorSucesso());
    for (const char* l : {"Veículo enviado com sucesso!", "Motorista enviado com sucesso!", "Ajudante enviado com sucesso!",
                          "Transportador enviado com sucesso!"})
        EXPECT_EQ(corDe(QString::fromUtf8(l)), CorSucesso()) << l;
    const auto l = log();
    ASSERT_EQ(l.size(), 8); // each lookup and each insert once
    // The vehicle's 404 is logged as pending on the client's side, yet it does not count as an
    // error of the run: vErro stayed false and the insert followed.
    EXPECT_EQ(l[0].situacao, QStringLiteral("Integração Pendente (Cliente)"));
    // Lookups and inserts alternate, so the odd positions are the inserts. Their rows keep the
    // body that was sent, while a lookup's row keeps the address.
    EXPECT_EQ(l[1].recurso, 9403);
    EXPECT_EQ(l[1].identificador, QStringLiteral("EnviarVeiculo Placa: DEF5678 INCLUSÃO"));
    EXPECT_EQ(l[1].envio, QString::fromUtf8(esperado[1].corpo));
    EXPECT_EQ(l[3].identificador, QStringLiteral("EnviarMotorista Romaneio: 9401 INCLUSÃO"));
    EXPECT_EQ(l[3].chave, QStringLiteral("94011"));
    EXPECT_EQ(l[5].identificador, QStringLiteral("EnviarAjudante Romaneio: 9401 INCLUSÃO"));
    EXPECT_EQ(l[7].identificador, QStringLiteral("EnviarTransportador Romaneio: 9401 INCLUSÃO"));
    EXPECT_EQ(l[7].chave, QStringLiteral("12.345.678/0001-90"));
}

// The vehicle's, the driver's and the carrier's insert answered without their code: the red line
// with the answer's "error" array, vErro, the 999 row, and nothing after it (no trip).
TEST_F(PassosRiscoTest, AnInsertWithoutItsCodeStopsTheChain)
{
    // The call counts follow from what is found first. Vehicle: its GET and POST, 2. Driver: the
    // vehicle's GET, then the driver's GET and POST, 3. Carrier: three successful GETs, then its
    // own GET and POST, 5. An empty veiculo or motorista means that no lookup answer is set and no
    // code is expected afterwards.
    const struct {
        const char* caminho;
        const char* recurso;
        int idRecurso;
        const char* chave;
        int chamadas;
        const char* veiculo;
        const char* motorista; // the driver and the assistant found before the failing insert
        const char* resposta;
        const char* falha;
    } casos[] = {
        {"/ws/veiculo", "EnviarVeiculo", 9403, "Romaneio: 9401", 2, "", "", R"({"error": [{"campo": "placa", "mensagem": "invalida"}]})",
         R"(Falha! [{"campo":"placa","mensagem":"invalida"}])"},
        {"/ws/motorista", "EnviarMotorista", 9406, "94011", 3, "V77", "", R"({"error": [{"campo": "placa", "mensagem": "invalida"}]})",
         R"(Falha! [{"campo":"placa","mensagem":"invalida"}])"},
        // The carrier's line takes the answer's "error" as a text, not the array's JSON.
        {"/ws/transportador", "EnviarTransportador", 9412, "12.345.678/0001-90", 5, "V77", "M77", R"({"error": "CNPJ invalido"})",
         "Falha! CNPJ invalido"},
    };
    // The order of the cases matters. The vehicle's lookup answer and its stored code are not put
    // back inside the loop, so the vehicle's own failure, which expects an unknown vehicle and an
    // empty code, has to come first.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.recurso);
        banco->execute(QStringLiteral("DELETE FROM tulva_mat.integracao_log"));
        servico.limpaChamadas();
        if (*c.veiculo) servico.responde(kVeiculo, {200, R"({"codigo": "V77"})"});
        if (*c.motorista) {
            servico.responde(kMotorista, {200, R"({"codigo": "M77"})"});
            servico.responde(kAjudante, {200, R"({"codigo": "A77"})"});
        }
        servico.responde(QString::fromUtf8(c.caminho), {400, c.resposta});
        envia();
        servico.restaura(QString::fromUtf8(c.caminho));
        // Without their answers the driver and the assistant are unknown again, so a case that
        // leaves motorista empty gets as far as the driver's insert.
        servico.restaura(kMotorista);
        servico.restaura(kAjudante);
        EXPECT_TRUE(console->vErro);
        // The count takes in the trip's calls as well, so it also shows that no trip was sent
        // after the failing insert.
        EXPECT_EQ(servico.chamadas().size(), c.chamadas);
        const QString falha = QString::fromUtf8(c.falha);
        ASSERT_TRUE(linhas.contains(falha)) << linhas.join(u'|').toStdString();
        EXPECT_EQ(corDe(falha), CorFalha());
        const auto l = log();
        ASSERT_FALSE(l.isEmpty());
        // The last row has to be the insert's own resource, not that of the lookup that led to it.
        EXPECT_EQ(l.last().recurso, c.idRecurso);
        EXPECT_EQ(l.last().chave, QString::fromUtf8(c.chave));
        EXPECT_EQ(l.last().situacao, QStringLiteral("Integração Pendente (Falha)"));
        // Stopping the chain does not undo earlier steps. When the carrier's insert fails, V77 and
        // M77 are already stored and stay.
        EXPECT_EQ(veiculo(), QString::fromUtf8(c.veiculo));
        EXPECT_EQ(pessoa(9401), QString::fromUtf8(c.motorista));
        // The count is read as a boolean: 0 rows with a trip code gives false.
        EXPECT_FALSE(banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_ven.romaneio WHERE sequencial_romaneio = 9401 "
                                                  "AND id_viagem_trafegus IS NOT NULL")).toBool());
        // Clears the people's codes for the next case, whose expectations start from empty ones.
        banco->execute(QStringLiteral("UPDATE tulva_rh.funcionario SET id_motorista_trafegus = NULL WHERE codigo_funcionario IN (9401, 9402)"));
    }
}

// The assistant: none, only a second one (no step: an empty CPF would ask for the bare resource
// and could insert an empty assistant), and an insert without its code (two rows, the chain on).
TEST_F(PassosRiscoTest, TheAssistantsCases)
{
    servico.responde(kVeiculo, {200, R"({"codigo": "V77"})"});
    servico.responde(kMotorista, {200, R"({"codigo": "M88"})"});
    servico.responde(QStringLiteral("/ws/transportador"), {201, R"({"codigo_transportador": "T1"})"});
    // An empty QVariant is bound as NULL. The second case fills codigo_entregador2 alone, which
    // must behave as if there were no assistant.
    const struct {
        const char* nome;
        QVariant primeiro, segundo;
    } semPasso[] = {{"none", {}, {}}, {"only a second", {}, 9402}};
    for (const auto& c : semPasso) {
        SCOPED_TRACE(c.nome);
        servico.limpaChamadas();
        // Has to run before envia, because abre reads the assistant from this row when it rebuilds
        // the operations.
        banco->execute(QStringLiteral("UPDATE tulva_ven.romaneio SET codigo_entregador = :a, codigo_entregador2 = :b WHERE sequencial_romaneio = 9401"),
                       {{QStringLiteral("a"), c.primeiro}, {QStringLiteral("b"), c.segundo}});
        envia();
        // Searching for the resource's prefix catches both a lookup with a CPF and a call to the
        // bare address. The next two checks show that the step is skipped quietly: the carrier is
        // still looked up and the assistant's start line is not written.
        for (const QString& x : caminhos()) EXPECT_FALSE(x.contains(QStringLiteral("/ws/ajudante"))) << x.toStdString();
        EXPECT_TRUE(caminhos().contains(QStringLiteral("GET ") + kTransportador));
        EXPECT_FALSE(linhas.contains(QStringLiteral("Buscando Ajudante")));
    }

    banco->execute(QStringLiteral("UPDATE tulva_ven.romaneio SET codigo_entregador = 9402, codigo_entregador2 = NULL WHERE sequencial_romaneio = 9401"));
    banco->execute(QStringLiteral("DELETE FROM tulva_mat.integracao_log"));
    servico.responde(QStringLiteral("/ws/ajudante"), {400, R"({"error": "cpf invalido"})"});
    envia();
    // Unlike the other three inserts, the assistant's may fail without setting vErro.
    EXPECT_FALSE(console->vErro);
    EXPECT_EQ(corDe(QStringLiteral("Falha! cpf invalido")), CorFalha());
    EXPECT_EQ(pessoa(9402), QString());
    // Both rows of the one failed insert carry the resource 9409: first the one for the 400
    // answer, pending on the client, then the one for the missing code, pending as a failure.
    QList<QString> ajudante;
    for (const auto& r : log())
        if (r.recurso == 9409) ajudante << r.situacao;
    EXPECT_EQ(ajudante, (QList<QString>{QStringLiteral("Integração Pendente (Cliente)"), QStringLiteral("Integração Pendente (Falha)")}));
    EXPECT_TRUE(linhas.contains(QStringLiteral("Transportador enviado com sucesso!"))); // the chain went on
}

// A failing insert inside its lookup: both red lines, the lookup's failure record (999 and
// "BuscarVeiculo" for the vehicle), the button's row; an answer past the time-out and a dropped
// answer leave every code as it was.
TEST_F(PassosRiscoTest, FailedCallsLeaveTheCodesAsTheyWere)
{
    // The third value of an answer is its delay in milliseconds and the fourth makes it break off
    // midway, hence the long text in those bodies. insercao marks the case whose failing call is
    // made from within a lookup, so that two handlers see the failure.
    const struct {
        const char* nome;
        const char* caminho;
        Resposta resposta;
        bool insercao;
    } casos[] = {
        {"insert dropped", "/ws/veiculo", {201, R"({"codigo_veiculo": "V1", "texto": "longo o bastante para ser cortado"})", 0, true}, true},
        {"lookup past the time-out", "/ws/veiculo/DEF5678", {200, R"({"codigo": "V9"})", 60000}, false},
        {"driver dropped", "/ws/motorista/123.456.789-09", {200, R"({"codigo": "M9", "texto": "longo o bastante para ser cortado"})", 0, true}, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        banco->execute(QStringLiteral("DELETE FROM tulva_mat.integracao_log"));
        // Each case starts with no vehicle code, so a V77 found afterwards was stored by that same
        // run.
        banco->execute(QStringLiteral("UPDATE tulva_fro.equipamento SET id_integracao_trafegus = NULL WHERE codigo_equipamento = 9401"));
        // The vehicle must be found for the chain to reach the driver's lookup, the call that
        // breaks in this case.
        if (std::string(c.nome) == "driver dropped") servico.responde(kVeiculo, {200, R"({"codigo": "V77"})"});
        servico.responde(QString::fromUtf8(c.caminho), c.resposta);
        // The button is pressed here instead of through envia, because the time limit has to be
        // set on the new console between its creation and the press. The romaneio needs no reset:
        // these runs abort before the trip.
        abre();
        // The delayed answer takes 60000 ms and the console waits 300, so the limit passes long
        // before the answer could come. The other cases keep the normal limit.
        console->tempoLimiteMs = c.resposta.atrasoMs > 0 ? 300 : kTempoLimitePassoMs;
        operacoes->Botao(QStringLiteral("Envia"));
        servico.restaura(QString::fromUtf8(c.caminho));
        // Traced by case: the dropped insert and the late lookup leave the vehicle empty; in the
        // driver's case the vehicle step finished before the failure, so V77 stays.
        EXPECT_EQ(veiculo(), c.insercao || c.resposta.atrasoMs > 0 ? QString() : QStringLiteral("V77"));
        EXPECT_EQ(pessoa(9401), QString());
        EXPECT_EQ(linhas.last(), QStringLiteral("Operação abortada"));
        const auto l = log();
        ASSERT_FALSE(l.isEmpty());
        if (c.insercao) {
            // Finds the first line with the given beginning, since what follows the dash is the
            // failure's own text and is not fixed here. Both returns must be qsizetype for the
            // lambda's type to be deduced.
            const auto comeca = [&](const QString& inicio) {
                for (qsizetype i = 0; i < linhas.size(); ++i)
                    if (linhas[i].startsWith(inicio)) return i;
                return qsizetype(-1);
            };
            const qsizetype envio = comeca(QStringLiteral("Atenção! Falha no Envio de Veículo - "));
            const qsizetype busca = comeca(QStringLiteral("Atenção! Falha na Busca de Veículo - "));
            ASSERT_GE(envio, 0) << linhas.join(u'|').toStdString();
            // The failure leaves the insert first and then the lookup that called it, so the
            // sending line comes before the search line.
            EXPECT_GT(busca, envio);
            EXPECT_EQ(console->vStatusCode, 999);
            // The console's fields end up naming the outer step, although the call that failed was
            // the insert.
            EXPECT_EQ(console->vRecurso, QStringLiteral("BuscarVeiculo"));
            EXPECT_EQ(console->vIdentificador, QStringLiteral("BuscarVeiculo Placa: DEF5678"));
            EXPECT_EQ(l.last().recurso, 9402); // the button's row, under the lookup
        }
    }
}

// The update steps no operation calls: at 200 the start line again and the answer's code stored,
// another status nothing more, a 200 without the code the handler.
TEST_F(PassosRiscoTest, TheUpdateSteps)
{
    abre();
    // No button is pressed in this test, so the authentication and the data that the steps receive
    // are prepared by hand. Q_Romaneio's result is dereferenced unchecked and relies on the seeded
    // romaneio.
    console->Autenticacao(QStringLiteral("T"), QStringLiteral("Authenticate"), 94);
    DadosRisco d;
    d.aplicacao = QStringLiteral("321");
    d.numero = QStringLiteral("9401");
    d.romaneio = *Q_Romaneio(*banco, 94, 9401);
    d.ajudante = Q_BuscaAjudanteRomaneio(*banco, 94, 9401);

    servico.responde(kVeiculo, {404, R"({"error": "nao encontrado"})"});
    // A status other than 200 is not a failure for an update step: it returns true, stores no code
    // and writes no log row.
    EXPECT_TRUE(console->ExecutaPasso(AtualizarVeiculo(d), QStringLiteral("AtualizarVeiculo"), 94));
    EXPECT_EQ(veiculo(), QString());
    EXPECT_TRUE(log().isEmpty());

    servico.responde(kVeiculo, {200, R"({"codigo": "V5"})"});
    EXPECT_TRUE(console->ExecutaPasso(AtualizarVeiculo(d), QStringLiteral("AtualizarVeiculo"), 94));
    EXPECT_EQ(veiculo(), QStringLiteral("V5"));
    // One start line from the 404 call and two from the 200 call, one before the request and one
    // after its answer, make 3. The single log row also comes from the 200 call.
    EXPECT_EQ(linhas.count(QStringLiteral("Atualizando veículo")), 3);
    ASSERT_EQ(log().size(), 1);
    EXPECT_EQ(log()[0].identificador, QStringLiteral("DEF5678 ALTERAÇÃO"));
    EXPECT_EQ(servico.chamadas().last().metodo, QStringLiteral("PUT"));
    // The update sends the vehicle as a bare object, where the insert wraps the same fields in a
    // "veiculo" array.
    EXPECT_EQ(servico.chamadas().last().corpo, QByteArray(R"({"placa":"DEF5678","tipo_veiculo":"3"})"));

    servico.responde(kAjudante, {200, R"({"codigo_embarcador": "A5"})"});
    EXPECT_TRUE(console->ExecutaPasso(AtualizarAjudante(d), QStringLiteral("AtualizarAjudante"), 94));
    EXPECT_EQ(pessoa(9402), QStringLiteral("A5"));
    EXPECT_EQ(linhas.mid(linhas.size() - 2), (QStringList{QStringLiteral("Atualizando judante"), QStringLiteral("Atualizando motorista")}));

    servico.responde(kVeiculo, {200, R"({"outro": "V6"})"});
    // A 200 that lacks the code ends in an exception, while the 404 above returned normally. The
    // code stored earlier, V5, must survive it, and vRecurso names the update step.
    EXPECT_THROW(console->ExecutaPasso(AtualizarVeiculo(d), QStringLiteral("AtualizarVeiculo"), 94), platform::Abort);
    EXPECT_EQ(veiculo(), QStringLiteral("V5"));
    EXPECT_TRUE(linhas.last().startsWith(QStringLiteral("Atenção! Falha na Busca de Veículo - ")));
    EXPECT_EQ(console->vRecurso, QStringLiteral("AtualizarVeiculo"));
}

} // namespace

namespace {

// The trip's start ("Resolve" at 1) and cancellation ("Cancela" at 1 and 2) at the trip code's
// address: 201 moves the romaneio, another status leaves it (the start's row kept, the
// cancellation's none), a dropped answer ends in the start's button row and the cancellation's
// red line alone.
TEST_F(PassosRiscoTest, TheTripsStartAndCancellation)
{
    const QString caminho = QStringLiteral("/ws/viagem/777/status");
    const auto prepara = [&](int status) {
        banco->execute(QStringLiteral("DELETE FROM tulva_mat.integracao_log"));
        banco->execute(QStringLiteral("UPDATE tulva_ven.romaneio SET status_monitoramento = :s, id_viagem_trafegus = 777 WHERE sequencial_romaneio = 9401"),
                       {{QStringLiteral("s"), QString::number(status)}});
        servico.limpaChamadas();
        abre();
    };
    const auto status = [&] {
        return banco->scalar(QStringLiteral("SELECT status_monitoramento FROM tulva_ven.romaneio WHERE sequencial_romaneio = 9401")).toString();
    };
    // Answers yes to the question asked on the way. Each "Cancela" here is pressed with it, while
    // "Resolve" also runs without it further down.
    const auto sim = [](const QString&) { return true; };
    // depois is the status expected after the press. At 200 the start's row still says concluded
    // although the romaneio stays at 1, so the log alone does not show that a trip has started.
    // Where linhasLog is 0, situacao is not looked at.
    const struct {
        const char* nome;
        const char* botao;
        int antes;
        Resposta resposta;
        const char* depois;
        int linhasLog;
        const char* situacao;
    } casos[] = {
        {"start 201", "Resolve", 1, {201, R"({"status": "ok"})"}, "2", 1, "Integração Concluida"},
        {"start 200", "Resolve", 1, {200, R"({"status": "nao efetivada"})"}, "1", 1, "Integração Concluida"},
        {"start dropped", "Resolve", 1, {201, R"({"status": "longo o bastante para ser cortado"})", 0, true}, "1", 1, "ERRO DESCONHECIDO"},
        {"cancel at 1", "Cancela", 1, {201, R"({"status": "ok"})"}, "3", 1, "Integração Concluida"},
        {"cancel at 2", "Cancela", 2, {201, R"({"status": "ok"})"}, "3", 1, "Integração Concluida"},
        {"cancel 400", "Cancela", 2, {400, R"({"error": ["viagem em andamento"]})"}, "2", 0, ""},
        {"cancel dropped", "Cancela", 2, {201, R"({"status": "longo o bastante para ser cortado"})", 0, true}, "2", 0, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        prepara(c.antes);
        servico.responde(caminho, c.resposta);
        operacoes->Botao(QString::fromLatin1(c.botao), sim);
        EXPECT_EQ(status(), QString::fromLatin1(c.depois));
        const auto chamadas = servico.chamadas();
        // Exactly one call: neither the master data nor the trip's insertion is sent again from
        // these statuses.
        ASSERT_EQ(chamadas.size(), 1);
        EXPECT_EQ(chamadas[0].metodo, QStringLiteral("PUT"));
        EXPECT_EQ(chamadas[0].caminho, caminho);
        // The body is compared byte for byte, leading space included. The 1 and 2 sent here are
        // the service's numbers for start and cancellation; the romaneio's own status becomes 2
        // and 3.
        EXPECT_EQ(chamadas[0].corpo, std::string(c.botao) == "Resolve" ? QByteArray(R"( {"status_viagem": {"id_novo_status": 1}})")
                                                                       : QByteArray(R"( {"status_viagem": {"id_novo_status": 2}})"));
        EXPECT_EQ(chamadas[0].cabecalho(QStringLiteral("X-App-Trafegus")), QStringLiteral("321"));
        EXPECT_TRUE(chamadas[0].basicaAceita);
        // The argument is needed because log() leaves out the trip's resources by default.
        const auto l = log(true);
        ASSERT_EQ(l.size(), c.linhasLog);
        if (!l.isEmpty()) {
            EXPECT_EQ(l[0].situacao, QString::fromUtf8(c.situacao));
            // The row keeps "{}" and not the body that was sent, so the request cannot be read
            // back from the log.
            EXPECT_EQ(l[0].envio, QStringLiteral("{}"));
            EXPECT_EQ(l[0].chave, QStringLiteral("9401"));
        }
        const QString texto = QString::fromUtf8(c.resposta.corpo);
        // For a status other than 201 the raw answer body is shown as a red line, even for a 200.
        // The dropped cases carry 201 and are skipped here.
        if (c.resposta.status != 201) {
            EXPECT_EQ(corDe(texto), CorFalha()) << linhas.join(u'|').toStdString();
        }
    }
    // The rows' descriptions, and the dropped start's button row under its failure record.
    prepara(1);
    servico.responde(caminho, {201, R"({"status": "ok"})"});
    operacoes->Botao(QStringLiteral("Resolve"));
    EXPECT_EQ(log(true)[0].identificador, QStringLiteral("Efetivando viagem INCLUSÃO"));
    prepara(2);
    // The 201 answer set for the start still applies, as both operations use the same address and
    // method.
    operacoes->Botao(QStringLiteral("Cancela"), sim);
    EXPECT_EQ(log(true)[0].identificador, QStringLiteral("Cancelamento viagem INCLUSÃO"));
    EXPECT_EQ(corDe(QStringLiteral("Viagem Cancelada com sucesso!")), CorSucesso());
    prepara(1);
    servico.responde(caminho, {201, R"({"status": "longo o bastante para ser cortado"})", 0, true});
    operacoes->Botao(QStringLiteral("Resolve"));
    ASSERT_EQ(log(true).size(), 1);
    // A dropped start is told from a completed one by the word "Pendente" in its description.
    EXPECT_EQ(log(true)[0].identificador, QStringLiteral("Efetivando viagem Pendente INCLUSÃO"));
    EXPECT_EQ(log(true)[0].recurso, 9413);
    // The dropped answer is still in force for this cancellation, which leaves no row and reports
    // in the console alone.
    prepara(2);
    operacoes->Botao(QStringLiteral("Cancela"), sim);
    EXPECT_TRUE(log(true).isEmpty());
    // The text between these two ends is the failure's own, so the beginning and the end are
    // checked separately.
    EXPECT_TRUE(linhas.last().startsWith(QStringLiteral("Atenção! Falha no cancelamento da viagem - ")));
    EXPECT_TRUE(linhas.last().endsWith(QStringLiteral(", verique no console de integração")));
}

} // namespace

namespace {

// The trip document's value forms: the 50-character address rule, the replaced letters, the
// date-times at -03:00 and at offset zero, the trip value's point.
TEST(FormasViagemRisco, AddressesDatesAndTheTripValue)
{
    const QString numero = QStringLiteral("1234");
    // ",1234" takes 5 characters. 40 letters fit whole and give 45; 48 would give 53 and are cut
    // to 44, giving 49; 60 are cut to 45, giving exactly 50. The part kept is therefore not simply
    // 50 minus the suffix.
    const struct {
        int tamanho;
        int mantidos;
    } enderecos[] = {{40, 40}, {48, 44}, {60, 45}};
    for (const auto& c : enderecos) {
        SCOPED_TRACE(c.tamanho);
        QString endereco;
        // Running through the alphabet makes neighbouring letters differ, so a cut in the wrong
        // place shows in the comparison.
        for (int i = 0; i < c.tamanho; ++i) endereco += QChar(u'A' + i % 26);
        // The blanks around the address and before the number must be gone before the length is
        // measured, or the expected cuts would not match.
        const QString r = EnderecoLocalRisco(QStringLiteral("  ") + endereco + QStringLiteral(" "), QStringLiteral(" ") + numero);
        EXPECT_EQ(r, endereco.left(c.mantidos) + QStringLiteral(",1234"));
        EXPECT_LE(r.size(), 50);
    }
    EXPECT_EQ(EnderecoLocalRisco(QStringLiteral("RUA CONCEIÇÃO DOS LEÕES"), QStringLiteral("7")), QStringLiteral("RUA CONCEICAO DOS LEOES,7"));
    EXPECT_EQ(TextoLocalRisco(QStringLiteral("AÇOUGUE SÃO JOÃO")), QStringLiteral("ACOUGUE SAO JOAO"));

    const QDate dia(2024, 3, 31);
    // The clock time is written as it stands in its own zone, followed by the offset, with no
    // conversion to UTC. Milliseconds take three digits even when zero.
    EXPECT_EQ(DataHoraRisco(QDateTime(dia, QTime(10, 30), QTimeZone(-3 * 3600))),
              QStringLiteral("2024-03-31T10:30:00.000-03:00"));
    // Offset zero is written as "Z" and not "+00:00", and 42 milliseconds are padded to 042.
    EXPECT_EQ(DataHoraRisco(QDateTime(dia, QTime(10, 30, 5, 42), QTimeZone(0))), QStringLiteral("2024-03-31T10:30:05.042Z"));
    // 5 * 3600 + 1800 seconds are five and a half hours: an offset that is not a whole hour keeps
    // its minutes.
    EXPECT_EQ(DataHoraRisco(QDateTime(dia, QTime(23, 0), QTimeZone(5 * 3600 + 1800))),
              QStringLiteral("2024-03-31T23:00:00.000+05:30"));

    EXPECT_EQ(ValorCargaRisco(QStringLiteral("1234,50")), QStringLiteral("1234.50"));
    EXPECT_EQ(ValorCargaRisco(QStringLiteral("1,234,5")), QStringLiteral("1.234,5")); // the first comma only
    EXPECT_EQ(ValorCargaRisco(QStringLiteral("1234")), QStringLiteral("1234"));
}

} // namespace

namespace {

// Q_InserirViagemTrafegus: "1" while every note stays in its state, "2" with one interstate note;
// the notes' total as its display text; company 0 any company; none for a cancelled romaneio or
// one without notes.
TEST_F(PassosRiscoTest, TheTripRow)
{
    // The notes and the romaneio are changed below, so the whole test runs in one transaction and
    // the final ROLLBACK leaves the seeded rows as they were.
    banco->execute(QStringLiteral("BEGIN"));
    auto v = Q_InserirViagemTrafegus(*banco, 94, 9401);
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->viagCodigoExterno, QStringLiteral("9401"));
    EXPECT_EQ(v->viagTtraCodigo, QStringLiteral("1"));
    EXPECT_EQ(v->viagPgpgCodigo, QStringLiteral("7"));
    EXPECT_EQ(v->documentoTransportador, QStringLiteral("12.345.678/0001-90"));
    // The total has a decimal comma and no trailing zero; ValorCargaRisco then turns the comma
    // into a point.
    EXPECT_EQ(v->viagValorCarga, QStringLiteral("1234,5"));
    EXPECT_EQ(ValorCargaRisco(v->viagValorCarga), QStringLiteral("1234.5"));
    // One note goes from SC to PR and the other stays in SC without a value. The first alone is
    // enough to change the type to "2", and the NULL must not spoil the sum: 1234.50 + 100.25 =
    // 1334.75.
    banco->execute(QStringLiteral("INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, valor_total_nota, sequencial_romaneio, uf, uf_dest) "
                                  "VALUES (94012, 100.25, 9401, 'SC', 'PR'), (94013, NULL, 9401, 'SC', 'SC')"));
    v = Q_InserirViagemTrafegus(*banco, 0, 9401);
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->viagTtraCodigo, QStringLiteral("2"));
    EXPECT_EQ(v->viagValorCarga, QStringLiteral("1334,75"));
    // With a company other than 0 the romaneio must belong to it, and 9401 is not found under 93.
    EXPECT_FALSE(Q_InserirViagemTrafegus(*banco, 93, 9401).has_value());
    banco->execute(QStringLiteral("UPDATE tulva_ven.romaneio SET situacao = 'C' WHERE sequencial_romaneio = 9401"));
    EXPECT_FALSE(Q_InserirViagemTrafegus(*banco, 94, 9401).has_value());
    // The cancellation is taken back first, so that the next empty result can come from the
    // missing notes alone.
    banco->execute(QStringLiteral("UPDATE tulva_ven.romaneio SET situacao = NULL WHERE sequencial_romaneio = 9401"));
    banco->execute(QStringLiteral("DELETE FROM tulva_mat.nota_saida WHERE sequencial_romaneio = 9401"));
    EXPECT_FALSE(Q_InserirViagemTrafegus(*banco, 94, 9401).has_value());
    banco->execute(QStringLiteral("ROLLBACK"));
}

} // namespace
