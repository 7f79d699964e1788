// The risk-management trip insertion on real PostgreSQL: the trip document of romaneio 9402 against
// its golden file, the golden read back against the rows it came from (the notes' total, each
// CT-e's value and its NF-e, the address rule, the places abroad left out, the destination loaded
// first) and dated at -03:00 and at offset zero; the empty romaneio's document; and "Envia" at
// status 0 through the whole chain against the REST stand-in (the insertion with and without its
// trip code, the start at 201 and at 200 with "Resolve" starting it later, an insertion past the
// time-out or dropped mid-answer).
#include "integrations/monitoring_console/ViagemRisco.h"

#include "host/ServicosIntegracaoLocal.h"
#include "frame/Sessao.h"
#include "platform/Connection.h"
#include "support/ConfiguracaoDaVez.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QRegularExpression>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <algorithm>

using namespace tulva;
using namespace tulva::integrations::monitoring_console;
using tulva::integrations::registry::Json;
using Resposta = host::ServicosIntegracaoLocal::Resposta;

namespace {

// The clock the tests set: 2 December 2026, 08:15:30.250 at -03:00.
QDateTime Relogio(int deslocamento = -3 * 3600)
{
    return QDateTime(QDate(2026, 12, 2), QTime(11, 15, 30, 250), QTimeZone(0)).toTimeZone(QTimeZone(deslocamento));
}

// The golden document (indented, as sent), remade with TULVA_UPDATE_GOLDEN=1.
Json LeGolden(const QString& nome, const QByteArray& feito)
{
    QFile arquivo(QStringLiteral(TULVA_GOLDEN_MONITORAMENTO_RISCO "/") + nome);
    if (qEnvironmentVariableIntValue("TULVA_UPDATE_GOLDEN") == 1) {
        if (arquivo.open(QIODevice::WriteOnly)) arquivo.write(feito + "\n");
        arquivo.close();
    }
    if (!arquivo.open(QIODevice::ReadOnly)) return nullptr;
    return Json::parse(arquivo.readAll().toStdString(), nullptr, false);
}

QString T(const Json& j) { return QString::fromStdString(j.get<std::string>()); }
// A display text with the decimal comma (or the trip value's point) as a number.
double Valor(const Json& j) { return T(j).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); }

class ViagemRiscoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco = test::TestDatabase::instance().connect();
        frame::PreparaSessao(*banco, 1);
        test::SemeiaSeFaltar(*banco, "integracoes", QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_api WHERE id_integracao_api = 93"));
        test::SemeiaSeFaltar(*banco, "monitoramento_console", QStringLiteral("SELECT count(*) FROM tulva_ven.romaneio WHERE sequencial_romaneio = 9301"));
        test::SemeiaSeFaltar(*banco, "monitoramento_risco", QStringLiteral("SELECT count(*) FROM tulva_ven.romaneio WHERE sequencial_romaneio = 9401"));
        banco->execute(QStringLiteral("DELETE FROM tulva_mat.integracao_log"));
        banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_api SET url = :url WHERE id_integracao_api = 94"),
                       {{QStringLiteral("url"), servico.url()}});
        banco->execute(QStringLiteral("UPDATE tulva_ven.romaneio SET status_monitoramento = NULL, id_viagem_trafegus = NULL WHERE sequencial_romaneio = 9402"));
        servico.defineLogin(QStringLiteral("usuario-trafegus"), QStringLiteral("senha-trafegus-teste"));
        // The master data the service knows: no insert runs.
        servico.responde(QStringLiteral("/ws/veiculo/DEF5678"), {200, R"({"codigo": "V77"})"});
        servico.responde(QStringLiteral("/ws/motorista/123.456.789-09"), {200, R"({"codigo": "M88"})"});
        servico.responde(QStringLiteral("/ws/transportador/12.345.678/0001-90"), {200, R"({"codigo": "T11"})"});
    }

    ViagemRisco viagem(double romaneio)
    {
        const auto r = Q_Romaneio(*banco, 94, romaneio);
        return LeViagemRisco(*banco, 94, romaneio, r ? r->polylineRoteirizador : QString());
    }

    // The console as FormShow leaves it for romaneio 9402, on the tests' clock.
    void abre()
    {
        linhas.clear();
        cores.clear();
        console = std::make_unique<ConsoleMonitoramento>(*banco, [this](const QString& t, const QColor& c) {
            linhas << t;
            cores << c;
        });
        console->vCodigoEmpresa = 94;
        console->vSequencialRomaneio = 9402;
        console->relogio = [] { return Relogio(); };
        test::ConfiguracaoDaVez config({{QStringLiteral("monitoramento/aplicacao_risco"), QStringLiteral("321")}});
        operacoes = std::make_unique<OperacoesConsole>(*console, Q_Parametros(*banco, 94));
        operacoes->ajudante = Q_BuscaAjudanteRomaneio(*banco, 94, 9402);
    }

    struct Romaneio {
        QString status, viagem;
    };
    Romaneio romaneio()
    {
        const platform::Result r = banco->exec(QStringLiteral(
            "SELECT status_monitoramento, id_viagem_trafegus FROM tulva_ven.romaneio WHERE sequencial_romaneio = 9402"));
        return {r.value(0, 0).toString(), r.value(0, 1).isNull() ? QString() : QString::number(r.value(0, 1).toDouble(), 'f', 0)};
    }
    struct LinhaLog {
        int recurso;
        QString identificador, situacao, envio, chave;
    };
    QList<LinhaLog> log()
    {
        const platform::Result r = banco->exec(QStringLiteral(
            "SELECT id_integracao_recurso, identificador, situacao, json_envio, chave FROM tulva_mat.integracao_log ORDER BY id_integracao_log"));
        QList<LinhaLog> l;
        for (int i = 0; i < r.rowCount(); ++i)
            l.append({r.value(i, 0).toInt(), r.value(i, 1).toString(), r.value(i, 2).toString(), r.value(i, 3).toString(),
                      r.value(i, 4).toString()});
        return l;
    }
    QStringList caminhos()
    {
        QStringList c;
        for (const auto& x : servico.chamadas()) c << x.metodo + QLatin1Char(' ') + x.caminho;
        return c;
    }
    QColor corDe(const QString& linha) { return cores.value(linhas.indexOf(linha)); }

    std::unique_ptr<platform::Connection> banco;
    host::ServicosIntegracaoLocal servico;
    std::unique_ptr<ConsoleMonitoramento> console;
    std::unique_ptr<OperacoesConsole> operacoes;
    QStringList linhas;
    QList<QColor> cores;
};

TEST_F(ViagemRiscoTest, TheTripDocumentOfTheFixtureRomaneio)
{
    const QByteArray feito = TextoViagemRisco(DocumentoViagemRisco(viagem(9402), Relogio()));
    const Json golden = LeGolden(QStringLiteral("viagem_9402.json"), feito);
    ASSERT_FALSE(golden.is_discarded());
    ASSERT_EQ(Json::parse(feito.toStdString()), golden) << feito.toStdString();

    // The golden read back against the rows.
    ASSERT_EQ(golden["viagem"].size(), 1u);
    const Json& v = golden["viagem"][0];
    std::vector<std::string> chaves;
    for (auto it = v.begin(); it != v.end(); ++it) chaves.push_back(it.key());
    EXPECT_EQ(chaves, (std::vector<std::string>{"viag_codigo_externo", "viag_ttra_codigo", "viag_pgpg_codigo", "documento_transportador",
                                                "viag_valor_carga", "veiculos", "motoristas", "viag_previsao_inicio",
                                                "viag_previsao_fim", "coordenadas", "origem", "locais", "destino"}));
    EXPECT_EQ(v["viag_codigo_externo"], "9402");
    EXPECT_EQ(v["viag_ttra_codigo"], "2"); // notes to PR
    EXPECT_EQ(v["viag_pgpg_codigo"], "7");
    EXPECT_TRUE(T(v["viag_valor_carga"]).contains(QLatin1Char('.')));
    EXPECT_DOUBLE_EQ(Valor(v["viag_valor_carga"]),
                     banco->scalar(QStringLiteral("SELECT sum(valor_total_nota) FROM tulva_mat.nota_saida WHERE sequencial_romaneio = 9402")).toDouble());
    EXPECT_EQ(v["veiculos"], Json::parse(R"([{"placa": "DEF 5678"}])"));
    EXPECT_EQ(v["motoristas"], Json::parse(R"([{"cpf_moto": "123.456.789-09"}])"));
    EXPECT_EQ(v["viag_previsao_inicio"], "2026-12-02T08:25:30.250-03:00");
    EXPECT_EQ(v["viag_previsao_fim"], "2026-12-03T08:15:30.250-03:00");
    EXPECT_EQ(v["coordenadas"], "pqr~stu");
    EXPECT_EQ(v["origem"]["cida_descricao_ibge"], "FLORIANOPOLIS");
    EXPECT_EQ(v["origem"]["refe_latitude"], "-27,54321");
    EXPECT_FALSE(v["origem"].contains("conhecimentos"));

    // The places: one a client and delivery place at home, by loading order; each address in the
    // 50-character rule over the row it came from.
    const platform::Result lugares = banco->exec(QStringLiteral(R"(
        SELECT p.codigo_cliente, coalesce(l.endereco, c.endereco), coalesce(l.numero, c.numero), coalesce(ci.codigo_municipio_ibge, 0)
          FROM tulva_ven.pedido p JOIN tulva_fin.cliente c ON c.codigo_cliente = p.codigo_cliente
          LEFT JOIN tulva_fin.local_entrega l ON l.sequencial_local_entrega = p.sequencial_local_entrega
          LEFT JOIN tulva_fin.cidade ci ON ci.codigo_cidade = coalesce(l.codigo_cidade, c.codigo_cidade)
         WHERE p.sequencial_romaneio = 9402 AND c.uf <> 'EX' ORDER BY p.ordem_carregamento)"));
    const Json& locais = v["locais"];
    ASSERT_EQ(int(locais.size()), lugares.rowCount());
    for (int i = 0; i < lugares.rowCount(); ++i) {
        SCOPED_TRACE(i);
        const Json& l = locais[i];
        EXPECT_EQ(T(l["logradouro"]), EnderecoLocalRisco(lugares.value(i, 1).toString(), lugares.value(i, 2).toString()));
        EXPECT_LE(T(l["logradouro"]).size(), 50);
        EXPECT_EQ(T(l["cida_descricao_ibge"]), QString::number(lugares.value(i, 3).toDouble(), 'f', 0));
        EXPECT_NE(l["sigla_estado"], "EX");
        EXPECT_FALSE(T(l["cep"]).contains(QRegularExpression(QStringLiteral("\\D"))));
        EXPECT_FALSE(T(l["vloc_descricao"]).contains(QRegularExpression(QStringLiteral("[ÇÃÕ]"))));
        EXPECT_LE(T(l["vloc_descricao"]).size(), 30);
    }
    EXPECT_EQ(locais[0]["logradouro"], "AVENIDA DOUTOR JOAO COLIN DA CONCEICAO, GALPA,1234"); // 60 characters cut to 45
    EXPECT_EQ(locais[1]["logradouro"], "RUA XV DE NOVEMBRO,700");

    // Every CT-e listed is an authorised one of its place's client, with its value and the NF-e of
    // its notes as the rows hold them.
    int conhecimentos = 0;
    for (const Json& l : locais)
        for (const Json& c : l.value("conhecimentos", Json::array())) {
            SCOPED_TRACE(c.dump());
            ++conhecimentos;
            const platform::Result cte = banco->exec(QStringLiteral(
                "SELECT situacao, valor_prestacao_servico_total, id_cte FROM tulva_fis.cte WHERE numero_documento = :n"),
                                                     {{QStringLiteral("n"), T(c["vlco_numero"])}});
            ASSERT_EQ(cte.rowCount(), 1);
            EXPECT_EQ(cte.value(0, 0).toString(), QStringLiteral("A"));
            EXPECT_DOUBLE_EQ(Valor(c["vlco_valor"]), cte.value(0, 1).toDouble());
            const platform::Result nfe = banco->exec(QStringLiteral(R"(
                SELECT nf.numero_documento, n.sequencial_pedido, nf.valor_total
                  FROM tulva_fis.cte_viagem_pedido vp JOIN tulva_mat.nota_saida n ON n.sequencial_nota_saida = vp.sequencial_nota_saida
                  JOIN tulva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = n.id_nota_fiscal
                 WHERE vp.id_cte = :id ORDER BY nf.numero_documento)"),
                                                     {{QStringLiteral("id"), cte.value(0, 2)}});
            ASSERT_EQ(int(c["notas_fiscais"].size()), nfe.rowCount());
            for (int i = 0; i < nfe.rowCount(); ++i) {
                const Json& n = c["notas_fiscais"][i];
                EXPECT_EQ(T(n["vnfi_numero"]), QString::number(nfe.value(i, 0).toDouble(), 'f', 0));
                EXPECT_EQ(T(n["vnfi_pedido"]), QString::number(nfe.value(i, 1).toDouble(), 'f', 0));
                EXPECT_DOUBLE_EQ(Valor(n["vnfi_valor"]), nfe.value(i, 2).toDouble());
            }
        }
    EXPECT_EQ(conhecimentos, banco->scalar(QStringLiteral(R"(
        SELECT count(*) FROM tulva_fis.cte c JOIN tulva_fis.cte_viagem_pedido vp ON vp.id_cte = c.id_cte
          JOIN tulva_mat.nota_saida n ON n.sequencial_nota_saida = vp.sequencial_nota_saida
         WHERE n.sequencial_romaneio = 9402 AND c.situacao = 'A')")).toInt());
    EXPECT_EQ(locais[1]["conhecimentos"].size(), 2u); // the place with two CT-e
    EXPECT_EQ(locais[1]["conhecimentos"][0]["vlco_valor"], "95,5");

    // The destination: the place of the order loaded first at home, its address alone, its CT-e.
    const Json& destino = v["destino"];
    EXPECT_EQ(destino["vloc_descricao"], locais[0]["vloc_descricao"]);
    EXPECT_EQ(T(destino["logradouro"]), QStringLiteral("AVENIDA DOUTOR JOAO COLIN DA CONCEICAO, GALPAO DOS FRIGORÍFI"));
    ASSERT_EQ(destino["conhecimentos"].size(), 1u);
    EXPECT_EQ(destino["conhecimentos"][0], locais[0]["conhecimentos"][0]);

    // At offset zero only the two date-times change, ending in Z.
    Json zero = Json::parse(TextoViagemRisco(DocumentoViagemRisco(viagem(9402), Relogio(0))).toStdString());
    EXPECT_EQ(zero["viagem"][0]["viag_previsao_inicio"], "2026-12-02T11:25:30.250Z");
    EXPECT_EQ(zero["viagem"][0]["viag_previsao_fim"], "2026-12-03T11:15:30.250Z");
    zero["viagem"][0]["viag_previsao_inicio"] = v["viag_previsao_inicio"];
    zero["viagem"][0]["viag_previsao_fim"] = v["viag_previsao_fim"];
    EXPECT_EQ(zero, golden);
}

// A romaneio without notes (or without carrier) sends an empty trip, indented.
TEST_F(ViagemRiscoTest, TheEmptyRomaneiosDocument)
{
    EXPECT_EQ(TextoViagemRisco(DocumentoViagemRisco(viagem(9403), Relogio())), QByteArray("{\n  \"viagem\": [\n    {}\n  ]\n}"));
    banco->execute(QStringLiteral("BEGIN"));
    banco->execute(QStringLiteral("UPDATE tulva_ven.romaneio SET sequencial_transportadora = NULL WHERE sequencial_romaneio = 9402"));
    EXPECT_EQ(DocumentoViagemRisco(viagem(9402), Relogio()), Json::parse(R"({"viagem": [{}]})"));
    banco->execute(QStringLiteral("ROLLBACK"));
}

// "Envia" at status 0: the master data found, the trip inserted with its code stored (status 1),
// then started (status 2); every call with the header and Basic; the document sent as recorded.
TEST_F(ViagemRiscoTest, EnviaInsertsAndStartsTheTrip)
{
    servico.responde(QStringLiteral("/ws/viagem"), {200, R"({"viagem": {"cod_viagem": "4567"}})"});
    servico.responde(QStringLiteral("/ws/viagem/4567/status"), {201, R"({"status": "ok"})"});
    abre();
    operacoes->Botao(QStringLiteral("Envia"));
    EXPECT_FALSE(console->vErro) << linhas.join(u'|').toStdString();
    EXPECT_TRUE(console->vViagemFaturada);
    EXPECT_EQ(caminhos(), (QStringList{QStringLiteral("GET /ws/veiculo/DEF5678"), QStringLiteral("GET /ws/motorista/123.456.789-09"),
                                       QStringLiteral("GET /ws/transportador/12.345.678/0001-90"), QStringLiteral("POST /ws/viagem"),
                                       QStringLiteral("PUT /ws/viagem/4567/status")}));
    const QByteArray documento = TextoViagemRisco(DocumentoViagemRisco(viagem(9402), Relogio()));
    const auto chamadas = servico.chamadas();
    for (const auto& c : chamadas) {
        EXPECT_EQ(c.cabecalho(QStringLiteral("X-App-Trafegus")), QStringLiteral("321")) << c.caminho.toStdString();
        EXPECT_TRUE(c.basicaAceita) << c.caminho.toStdString();
    }
    EXPECT_EQ(chamadas[3].corpo, documento);
    EXPECT_EQ(chamadas[3].cabecalho(QStringLiteral("Content-Type")), QStringLiteral("application/json"));
    EXPECT_EQ(romaneio().status, QStringLiteral("2"));
    EXPECT_EQ(romaneio().viagem, QStringLiteral("4567"));
    EXPECT_EQ(corDe(QStringLiteral("Viagem enviado com sucesso!")), CorSucesso());
    EXPECT_EQ(corDe(QStringLiteral("Viagem Efetivada com sucesso!")), CorSucesso());
    const auto l = log();
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(l[3].recurso, 9415);
    EXPECT_EQ(l[3].identificador, QStringLiteral("InserirViagem Romaneio: 9402 INCLUSÃO"));
    EXPECT_EQ(l[3].envio, QString::fromUtf8(documento));
    EXPECT_EQ(l[3].chave, QStringLiteral("9402"));
    EXPECT_EQ(l[3].situacao, QStringLiteral("Integração Concluida"));
    EXPECT_EQ(l[4].recurso, 9413);
    for (const auto& x : l) EXPECT_FALSE(x.envio.contains(QStringLiteral("senha-trafegus-teste")));
}

// The insertion answered without "cod_viagem": the answer's "error" array in red, vErro, the 999
// row, no start, the romaneio as it was; with no "error" the red line is empty.
TEST_F(ViagemRiscoTest, AnInsertionWithoutItsTripCodeStopsBeforeTheStart)
{
    const struct {
        Resposta resposta;
        const char* linha;
    } casos[] = {
        {{400, R"({"error": ["veiculo sem rastreador"]})"}, R"(["veiculo sem rastreador"])"},
        {{200, R"({"status": "recebido"})"}, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linha);
        banco->execute(QStringLiteral("DELETE FROM tulva_mat.integracao_log"));
        servico.limpaChamadas();
        servico.responde(QStringLiteral("/ws/viagem"), c.resposta);
        abre();
        operacoes->Botao(QStringLiteral("Envia"));
        EXPECT_TRUE(console->vErro);
        EXPECT_FALSE(console->vViagemFaturada);
        EXPECT_EQ(caminhos().last(), QStringLiteral("POST /ws/viagem"));
        ASSERT_TRUE(linhas.contains(QString::fromUtf8(c.linha))) << linhas.join(u'|').toStdString();
        EXPECT_EQ(corDe(QString::fromUtf8(c.linha)), CorFalha());
        EXPECT_EQ(romaneio().status, QString());
        EXPECT_EQ(romaneio().viagem, QString());
        const auto l = log();
        ASSERT_EQ(l.size(), 4); // the three lookups and the insertion's 999 row
        EXPECT_EQ(l[3].recurso, 9415);
        EXPECT_EQ(l[3].chave, QStringLiteral("9402"));
        EXPECT_EQ(l[3].situacao, QStringLiteral("Integração Pendente (Falha)"));
    }
}

// The start answered 200: the romaneio stays at 1 with its trip code, the answer in red and its
// row with 200, vViagemFaturada set; "Resolve" at 1 starts it later at the stored code.
TEST_F(ViagemRiscoTest, AStartAnsweredOtherThan201IsLeftToResolve)
{
    servico.responde(QStringLiteral("/ws/viagem"), {201, R"({"cod_viagem": 4568})"});
    servico.responde(QStringLiteral("/ws/viagem/4568/status"), {200, R"({"status": "aguardando"})"});
    abre();
    operacoes->Botao(QStringLiteral("Envia"));
    EXPECT_TRUE(console->vViagemFaturada);
    EXPECT_EQ(romaneio().status, QStringLiteral("1"));
    EXPECT_EQ(romaneio().viagem, QStringLiteral("4568"));
    EXPECT_EQ(corDe(QStringLiteral(R"({"status": "aguardando"})")), CorFalha());
    ASSERT_EQ(log().size(), 5);
    EXPECT_EQ(log()[4].recurso, 9413);
    EXPECT_EQ(log()[4].situacao, QStringLiteral("Integração Concluida"));

    servico.limpaChamadas();
    servico.responde(QStringLiteral("/ws/viagem/4568/status"), {201, R"({"status": "ok"})"});
    abre();
    operacoes->Botao(QStringLiteral("Resolve"));
    EXPECT_EQ(caminhos(), QStringList{QStringLiteral("PUT /ws/viagem/4568/status")});
    EXPECT_EQ(romaneio().status, QStringLiteral("2"));
}

// An insertion past the time-out or dropped mid-answer: the handler's red line, the button's row
// under the insertion's resource, the romaneio's status and trip code as they were, nothing
// started; likewise a trip code the database refuses.
TEST_F(ViagemRiscoTest, AFailedInsertionLeavesTheRomaneioAsItWas)
{
    const struct {
        const char* nome;
        Resposta resposta;
    } casos[] = {
        {"past the time-out", {200, R"({"cod_viagem": "4569"})", 60000}},
        {"dropped", {200, R"({"cod_viagem": "4569", "texto": "longo o bastante para ser cortado"})", 0, true}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        banco->execute(QStringLiteral("DELETE FROM tulva_mat.integracao_log"));
        servico.limpaChamadas();
        servico.responde(QStringLiteral("/ws/viagem"), c.resposta);
        abre();
        console->tempoLimiteMs = c.resposta.atrasoMs > 0 ? 300 : kTempoLimitePassoMs;
        operacoes->Botao(QStringLiteral("Envia"));
        EXPECT_EQ(romaneio().status, QString());
        EXPECT_EQ(romaneio().viagem, QString());
        EXPECT_FALSE(console->vViagemFaturada);
        EXPECT_EQ(caminhos().last(), QStringLiteral("POST /ws/viagem"));
        const auto falha = std::find_if(linhas.begin(), linhas.end(), [](const QString& l) {
            return l.startsWith(QStringLiteral("Atenção! Falha no Envio de Viagem - "));
        });
        ASSERT_NE(falha, linhas.end()) << linhas.join(u'|').toStdString();
        EXPECT_TRUE(falha->endsWith(QStringLiteral(", verique no console de integração")));
        EXPECT_EQ(console->vRecurso, QStringLiteral("InserirViagem"));
        // The button's row, under the insertion's resource, with the document sent.
        const auto l = log();
        ASSERT_FALSE(l.isEmpty());
        EXPECT_EQ(l.last().recurso, 9415);
        EXPECT_EQ(l.last().identificador, QStringLiteral("InserirViagem Romaneio: 9402 INCLUSÃO"));
        EXPECT_EQ(l.last().envio, console->vJsonEnvio);
        EXPECT_NE(l.last().situacao, QStringLiteral("Integração Concluida"));
        EXPECT_EQ(console->vIdentificador, QStringLiteral("InserirViagem Romaneio: 9402"));
        EXPECT_EQ(console->vJsonEnvio, QString::fromUtf8(TextoViagemRisco(DocumentoViagemRisco(viagem(9402), Relogio()))));
    }
    // A trip code the romaneio cannot hold is refused by the database: nothing stored, nothing started.
    servico.limpaChamadas();
    servico.responde(QStringLiteral("/ws/viagem"), {200, R"({"cod_viagem": "V-12"})"});
    abre();
    operacoes->Botao(QStringLiteral("Envia"));
    EXPECT_EQ(romaneio().status, QString());
    EXPECT_EQ(romaneio().viagem, QString());
    EXPECT_FALSE(console->vViagemFaturada);
    EXPECT_EQ(caminhos().last(), QStringLiteral("POST /ws/viagem"));
    EXPECT_FALSE(linhas.contains(QStringLiteral("Viagem enviado com sucesso!")));
}

} // namespace
