// The demo's reclassification road: an invoicing undone through the host, its webhook posted.
#include "host/DemoReclassificacao.h"

#include "host/DemoCobranca.h"
#include "host/DemoNFe.h"
#include "host/ServicoEmissaoLocal.h"
#include "host/ServicosIntegracaoLocal.h"
#include "platform/Connection.h"
#include "platform/Error.h"

#include <QUuid>

namespace tulva::host {

namespace {

// The company's notes as NF-e; the sample romaneio, its order, note and NF-e in editing, the item drawn from product 9642's
// entry movement and shipped as a batch of product 9641; the registry's webhook API and operation.
void CadastrosReclassificacao(platform::Connection& banco, const QString& cnpj)
{
    const char* const cadastros[] = {
        R"(INSERT INTO tulva_ven.parametros (codigo_empresa, utiliza_nfe, nfe_tarja_cancelada, imprime_documento_pdf)
           VALUES (1, 1, 1, 1) ON CONFLICT (codigo_empresa) DO UPDATE SET utiliza_nfe = 1)",
        R"(INSERT INTO tulva_mat.material (codigo_material, nome, codigo_tipo_item_efd)
           VALUES (9641, 'Acém bovino', '04'), (9642, 'Acém bovino resfriado', '04')
           ON CONFLICT (codigo_material) DO UPDATE SET codigo_tipo_item_efd = excluded.codigo_tipo_item_efd)",
        R"(INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, codigo_almoxarifado)
           VALUES (9641, 96410, 'ACEM BOVINO', 9641, 2), (9642, 96420, 'ACEM BOVINO RESFRIADO', 9642, 2) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, frete, placa_veiculo)
           VALUES (9641, 1, current_date, NULL, 'MSR4C21') ON CONFLICT DO NOTHING)",
        R"(UPDATE tulva_ven.romaneio SET data_baixa = NULL WHERE sequencial_romaneio = 9641)",
        R"(INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, data_emissao, sequencial_romaneio, reentrega)
           VALUES (9641, 96410, 1, localtimestamp(0), 9641, 0) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido)
           SELECT 9641, 9641 WHERE NOT EXISTS (SELECT 1 FROM tulva_ven.item_romaneio WHERE sequencial_pedido = 9641))",
        R"(INSERT INTO tulva_ven.conta_corrente_produto (seq_conta_corrente, codigo_material, sequencial_produto, operacao, quantidade, peso)
           VALUES (96411, 9642, 9642, 'E', 2, 61.8) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                  seq_conta_corrente_entrada)
           VALUES (96411, 9641, 9642, 2, 96411) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, peso, quantidade,
                  codigo_almoxarifado)
           VALUES (964111, 96411, 9641, 30.4, 1, 2), (964112, 96411, 9641, 31.4, 1, 2) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, id_nota_fiscal, sequencial_pedido, codigo_empresa,
                  sequencial_pedido_faturado)
           VALUES (9641, 96411, '1', 9641, 9641, 1, 9641) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, tipo_documento, especie,
                  serie, numero_documento, chave_acesso, nome_dest, valor_total, peso_bruto, data_emissao)
           VALUES (9641, 1, 'D', 1, 1, 'NFE', '1', 96411, '50' || to_char(current_date, 'YYMM') || :cnpj || '550010000964111000964110',
                   'Açougue Boa Carne Ltda', 1545, 61.8, localtimestamp(0))
           ON CONFLICT (id_nota_fiscal) DO UPDATE SET situacao = 'D', forma_emissao = 1, numero_protocolo = NULL,
                  data_autorizacao = NULL, arquivo_nfe = NULL, chave_acesso = excluded.chave_acesso)",
        R"(INSERT INTO tulva_mat.integracao_api (id_integracao_api, nome) VALUES (9641, 'TelvarroWebhooks') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure)
           VALUES (9641, 9641, 'Reclassificacao', 'api/webhooks/reclassificacao') ON CONFLICT DO NOTHING)",
    };
    for (const char* sql : cadastros) banco.execute(QString::fromUtf8(sql), {{QStringLiteral("cnpj"), cnpj}});
}

} // namespace

void DemoReclassificacao(QTextStream& out)
{
    auto banco = SessaoDemonstracao();
    CadastrosDemonstracao(*banco);
    const QString cnpj = CnpjDemonstracao(*banco);
    CadastrosReclassificacao(*banco, cnpj);

    // Both stand-ins for this run: the webhook peer behind the registry's API, with a login made
    // now, and the emission server the console talks to.
    ServicosIntegracaoLocal webhooks;
    const QString usuario = QStringLiteral("demonstracao");
    const QString senha = QUuid::createUuid().toString(QUuid::WithoutBraces);
    webhooks.defineLogin(usuario, senha);
    banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_api SET url = :url, usuario = :usuario, senha = :senha "
                                  "WHERE id_integracao_api = 9641"),
                   {{QStringLiteral("url"), webhooks.url()}, {QStringLiteral("usuario"), usuario}, {QStringLiteral("senha"), senha}});
    const ServicoEmissaoLocal::Login login = LoginDemonstracao(cnpj);
    ServicoEmissaoLocal servidor(login);
    ApontaParaServico(*banco, servidor.porta(), login);
    const qint64 ultimoLog = banco->scalar(QStringLiteral("SELECT coalesce(max(id_integracao_log), 0) FROM tulva_mat.integracao_log")).toLongLong();

    out << "Romaneio 9641's invoicing undone from tulvafat's e-Doc console through the host (\"Desfazer Faturamento\"), "
        << "its reclassification posted to the webhook stand-in at " << webhooks.url() << ':' << Qt::endl;
    try {
        RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("executa_faturamento"),
                   QStringLiteral("wait F_Faturamento\n"
                                  "pick DBGrid1 Romaneio=9641\n"
                                  "click b_eDoc\n"
                                  "wait F_eDoc\n"
                                  "click btnDesfazer\n"
                                  "answer Yes Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?\n"
                                  "answer Ok Processamento Concluído!\n"
                                  "close F_eDoc\n"
                                  "click F_Faturamento/B_Sair\n"),
                   out);
    } catch (...) {
        banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_api SET url = NULL WHERE id_integracao_api = 9641"));
        throw;
    }
    // The stand-in is gone after the run: the API is left not enabled.
    banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_api SET url = NULL WHERE id_integracao_api = 9641"));
    const auto chamadas = webhooks.chamadas();
    if (chamadas.size() != 1) throw platform::Error(QStringLiteral("O webhook recebeu %1 chamadas, não uma").arg(chamadas.size()));
    for (const ServicosIntegracaoLocal::Chamada& c : chamadas)
        out << "  the stand-in got: " << c.metodo << ' ' << c.caminho << " (login " << c.basicaUsuario
            << (c.basicaAceita ? ", accepted" : ", refused") << ")\n    " << QString::fromUtf8(c.corpo) << Qt::endl;
    const platform::Result log = banco->exec(QStringLiteral(
        "SELECT identificador, chave, situacao, mensagem_retorno FROM tulva_mat.integracao_log "
        " WHERE id_integracao_log > :ultimo ORDER BY id_integracao_log"),
                                             {{QStringLiteral("ultimo"), ultimoLog}});
    for (int i = 0; i < log.rowCount(); ++i)
        out << "  logged: " << log.value(i, 0).toString() << " of " << log.value(i, 1).toString() << ", "
            << log.value(i, 2).toString() << ", the peer said " << log.value(i, 3).toString() << Qt::endl;
    const int desfeitos = banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_ven.desfazer_faturamento_chamada "
                                                       "WHERE sequencial_romaneio = 9641")).toInt();
    out << "  then the undo of order 9641's invoicing ran (run " << desfeitos << " on this database)" << Qt::endl;
}

} // namespace tulva::host
