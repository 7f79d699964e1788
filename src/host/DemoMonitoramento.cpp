// The demo's trip-monitoring console road: a romaneio sent to the routing service through the host.
#include "host/DemoMonitoramento.h"

#include "host/DemoCobranca.h"
#include "host/ServicosIntegracaoLocal.h"
#include "platform/Connection.h"
#include "platform/Error.h"

#include <QUuid>

namespace tulva::host {

namespace {

using S = ServicosIntegracaoLocal;

// The sample romaneio, its vehicle, driver, order and authorised note; the registry's routing API
// with its resources at the stand-in's paths. Run again, the romaneio goes back to not sent and
// the token is forgotten.
void CadastrosMonitoramento(platform::Connection& banco)
{
    // Rows go in parent first: driver and vehicle before the romaneio that names them, the
    // romaneio before its order, the note before the outgoing-note row that ties it to the order.
    // Inserts skip a key already present, so a second run keeps the earlier rows, and the updates
    // between them reset what must start blank. The item_romaneio insert tests the order alone, so
    // an order that already sits on some romaneio is not put on a second one.
    const char* const cadastros[] = {
        R"(INSERT INTO tulva_rh.funcionario (codigo_funcionario, nome) VALUES (9681, 'MOTORISTA DA ROTA 681') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fro.equipamento (placa, uf, codigo_equipamento, numero_placa, ativo_inativo)
           VALUES ('MON6A81', 'MS', 9681, 'MON 6A81', 'A') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, frete, placa_veiculo, codigo_veiculo,
                  codigo_motorista)
           VALUES (9681, 1, current_date, NULL, 'MON6A81', 9681, 9681) ON CONFLICT DO NOTHING)",
        R"(UPDATE tulva_ven.romaneio SET data_baixa = NULL, status_monitoramento = NULL WHERE sequencial_romaneio = 9681)",
        R"(INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, data_emissao, situacao, sequencial_romaneio,
                  rota_monitoramento_id, rota_monitoramento_poi)
           VALUES (9681, 96810, 1, localtimestamp(0), 'F', 9681, 681, '68101') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido)
           SELECT 9681, 9681 WHERE NOT EXISTS (SELECT 1 FROM tulva_ven.item_romaneio WHERE sequencial_pedido = 9681))",
        R"(INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, especie, serie, numero_documento, nome_dest,
                  valor_total)
           VALUES (9681, 1, 'A', 'NFE', '1', 96811, 'Mercado Rota Certa Ltda', 980) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, id_nota_fiscal, sequencial_pedido, codigo_empresa,
                  sequencial_pedido_faturado)
           VALUES (9681, 96811, '1', 9681, 9681, 1, 9681) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_mat.integracao_api (id_integracao_api, nome, dominio) VALUES (9681, 'Pathfind', 'DEMO') ON CONFLICT DO NOTHING)",
        R"(UPDATE tulva_mat.integracao_api SET token = NULL WHERE id_integracao_api = 9681)",
        R"(INSERT INTO tulva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure)
           VALUES (96811, 9681, 'Authenticate', :token), (96812, 9681, 'confirmarCarregamento', :confirmacao),
                  (96813, 9681, 'consultarliberacaoViagem', :liberacao), (96814, 9681, 'liberarViagem', :liberacao),
                  (96815, 9681, 'consultaliberacaoViagem', :consulta), (96816, 9681, 'reverterliberacaoViagem', :reversao)
           ON CONFLICT DO NOTHING)",
        R"(UPDATE tulva_mat.integracao_recurso SET ponteiro_integracao = NULL WHERE id_integracao_api = 9681)",
    };
    // Five values serve six resource rows, since :liberacao is bound for both 96813 and 96814.
    // Resource rows already stored keep their paths, because the insert does nothing on conflict.
    const platform::Params caminhos = {{QStringLiteral("token"), QString::fromLatin1(S::kCaminhoTokenRoteirizador)},
                                       {QStringLiteral("confirmacao"), QString::fromLatin1(S::kCaminhoConfirmacao)},
                                       {QStringLiteral("liberacao"), QString::fromLatin1(S::kCaminhoLiberacao)},
                                       {QStringLiteral("consulta"), QString::fromLatin1(S::kCaminhoConsultaLiberacao)},
                                       {QStringLiteral("reversao"), QString::fromLatin1(S::kCaminhoReversao)}};
    for (const char* sql : cadastros) {
        const QString texto = QString::fromUtf8(sql);
        // Values go just with the resources insert, the one text holding ":token"; the others have
        // no placeholders and get an empty set. The statement that sets token = NULL has no colon
        // before the word, so it does not match.
        banco.execute(texto, texto.contains(u":token") ? caminhos : platform::Params{});
    }
}

} // namespace

// The locals are destroyed in reverse order, also when the last check throws: company 1's
// parameters first, then the API row, then the service, then the session. Keep banco declared
// first, as both ColunasDaVez objects work on it.
void DemoMonitoramento(QTextStream& out)
{
    auto banco = SessaoDemonstracao();
    CadastrosDemonstracao(*banco);
    CadastrosMonitoramento(*banco);

    // The routing service's stand-in for this run, behind the registry's API with a login made now;
    // company 1 made the routing service's company until the run ends.
    ServicosIntegracaoLocal roteirizador;
    // The answers are set before the roteiro runs, because the host's calls arrive while
    // RodaNoHost is at work.
    roteirizador.respondeRoteirizador(roteirizador.roteirizadorPadrao());
    const ColunasDaVez api(*banco, QStringLiteral("tulva_mat.integracao_api"), QStringLiteral("id_integracao_api"), 9681,
                           {{QStringLiteral("url"), roteirizador.url()}, {QStringLiteral("usuario"), QStringLiteral("demonstracao")},
                            {QStringLiteral("senha"), QUuid::createUuid().toString(QUuid::WithoutBraces)}});
    // Company 1 needs a parameters row before its columns can be set for the run; an existing row
    // is left as it is.
    banco->execute(QStringLiteral("INSERT INTO tulva_ven.parametros (codigo_empresa) VALUES (1) ON CONFLICT DO NOTHING"));
    const ColunasDaVez parametros(*banco, QStringLiteral("tulva_ven.parametros"), QStringLiteral("codigo_empresa"), 1,
                                  {{QStringLiteral("layout_integracao"), QStringLiteral("P")},
                                   {QStringLiteral("id_api_carga_pathfind"), 9681}});
    // Read before the roteiro, as a mark between older log rows and this run's. If the highest id
    // is 40, the report starts at 41; an empty table gives 0, so every row counts as new.
    const qint64 ultimoLog = banco->scalar(QStringLiteral("SELECT coalesce(max(id_integracao_log), 0) FROM tulva_mat.integracao_log")).toLongLong();

    out << "Romaneio 9681 sent from tulvafat's invoicing console through the host (\"Monitoramento\", then \"Envia\" in "
        << "\"Integração Monitoramento de Viagens\") to the routing service's stand-in at " << roteirizador.url() << ':' << Qt::endl;
    // The roteiro depends on its order: the romaneio is marked before the console is opened for
    // it, and "Envia" is clicked after the console's form has been waited for.
    RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("executa_faturamento"),
               QStringLiteral("wait F_Faturamento\n"
                              "mark DBGrid1 Romaneio=9681\n"
                              "click b_Monitoramento\n"
                              "wait F_IntegracaoMonitoramentoViagens\n"
                              "click btn_Envia\n"
                              "close F_IntegracaoMonitoramentoViagens\n"
                              "click F_Faturamento/B_Sair\n"),
               out);
    // Read after RodaNoHost has returned, so the calls of the whole roteiro are there to list.
    for (const ServicosIntegracaoLocal::Chamada& c : roteirizador.chamadas()) {
        out << "  the stand-in got: " << c.metodo << ' ' << c.caminho;
        // The token's request carries the login: only its path is shown.
        if (c.caminho != QString::fromLatin1(S::kCaminhoTokenRoteirizador)) out << ' ' << QString::fromUtf8(c.corpo);
        out << Qt::endl;
    }
    // Read back from the table, so the line shows what was stored and not what a form displayed.
    out << "  romaneio 9681's monitoring status: "
        << banco->scalar(QStringLiteral("SELECT status_monitoramento FROM tulva_ven.romaneio WHERE sequencial_romaneio = 9681")).toString()
        << " (2: release asked)" << Qt::endl;
    // The strict comparison leaves out the row that held the mark itself. Rows that another
    // session logs meanwhile would be listed too.
    const platform::Result log = banco->exec(QStringLiteral(
        "SELECT identificador, chave, situacao FROM tulva_mat.integracao_log WHERE id_integracao_log > :ultimo ORDER BY id_integracao_log"),
                                             {{QStringLiteral("ultimo"), ultimoLog}});
    for (int i = 0; i < log.rowCount(); ++i)
        out << "  logged: " << log.value(i, 0).toString() << " of " << log.value(i, 1).toString() << ", " << log.value(i, 2).toString()
            << Qt::endl;
    // Checked last, so a failed run has already printed the calls and log rows that help explain
    // it. The count includes the token request, which is why the setup clears the stored token: a
    // token kept from an earlier run could make that call unnecessary.
    if (roteirizador.chamadas().size() != 3)
        throw platform::Error(QStringLiteral("O serviço de roteirização recebeu %1 chamadas, não três").arg(roteirizador.chamadas().size()));
}

} // namespace tulva::host
