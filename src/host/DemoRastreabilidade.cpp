// The demo's traceability road: a load's note sent through the host, its order document traced.
#include "host/DemoRastreabilidade.h"

#include "host/DemoCobranca.h"
#include "host/DemoNFe.h"
#include "host/ServicoEmissaoLocal.h"
#include "host/ServicosIntegracaoLocal.h"
#include "platform/Connection.h"
#include "platform/Error.h"

#include <QUuid>

namespace tulva::host {

namespace {

// The company's notes as NF-e; the traceability customer, the product with its EAN, the
// production table and order that made the two boxes; the sample romaneio, its order, note and
// NF-e in editing.
void CadastrosRastreabilidade(platform::Connection& banco, const QString& cnpj)
{
    // Parents come before the rows that name them: family, table, order, boxes, then the load and
    // its sale. The figures agree with each other: boxes of 14.35 and 13.8 make the 28.15 of the
    // order item and of the NF-e, with quantity 2. Most rows are left alone once made, but three
    // statements reset state on each run: NF-e use is turned on, the romaneio's data_baixa is
    // emptied, and the NF-e returns to 'D' without protocol, authorisation or file, so the same
    // load can be sent again.
    const char* const cadastros[] = {
        R"(INSERT INTO tulva_ven.parametros (codigo_empresa, utiliza_nfe, nfe_tarja_cancelada, imprime_documento_pdf)
           VALUES (1, 1, 1, 1) ON CONFLICT (codigo_empresa) DO UPDATE SET utiliza_nfe = 1)",
        R"(INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cpf_cnpj, ativo_safe_trace, cidade, uf)
           VALUES (9661, 'Açougue Rastreado Ltda', 'J', '66.777.888/0001-05', 1, 'Campo Grande', 'MS') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_barra)
           VALUES (9661, 96610, 'FRALDINHA BOVINA RESFRIADA', '7890000096610') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.produto_ean (codigo_produto, codigo_empresa, padrao, ean)
           SELECT 96610, 1, '13', '7894561230024'
            WHERE NOT EXISTS (SELECT 1 FROM tulva_ven.produto_ean WHERE codigo_produto = 96610 AND codigo_empresa = 1))",
        R"(INSERT INTO tulva_pcp.familia (id_familia, descricao) VALUES (9661, 'TRASEIRO') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, operacao, data_criacao, id_familia)
           VALUES (9661, 1, 'D', current_date, 9661) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, sequencial_produto, data_abate, codigo_sif)
           VALUES (9661, 9661, 9661, current_date - 2, 1111) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_pcp.lote_entrada (id_lote_entrada, numero_caixa, codigo_sif, peso, data_producao, data_abate,
                  id_pallet_expedicao, id_tabela_pcp, id_ordem_producao)
           VALUES (966101, 966101, 1111, 14.35, localtimestamp(0), current_date - 2, 66, 9661, 9661),
                  (966102, 966102, 1111, 13.8, localtimestamp(0), current_date - 2, 66, 9661, 9661) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, frete, placa_veiculo)
           VALUES (9661, 1, current_date, NULL, 'MSR6T61') ON CONFLICT DO NOTHING)",
        R"(UPDATE tulva_ven.romaneio SET data_baixa = NULL WHERE sequencial_romaneio = 9661)",
        R"(INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, data_emissao, situacao,
                  sequencial_romaneio, reentrega)
           VALUES (9661, 96610, 1, 9661, localtimestamp(0), 'F', 9661, 0) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido)
           SELECT 9661, 9661 WHERE NOT EXISTS (SELECT 1 FROM tulva_ven.item_romaneio WHERE sequencial_pedido = 9661))",
        R"(INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, quantidade_peso)
           VALUES (96611, 9661, 9661, 2, 28.15) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, id_lote, peso, numero_caixa,
                  sequencial_produto, quantidade)
           VALUES (966111, 96611, 966101, 14.35, 966101, 9661, 1), (966112, 96611, 966102, 13.8, 966102, 9661, 1)
           ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, situacao, id_nota_fiscal, sequencial_pedido,
                  codigo_cliente, sequencial_romaneio, codigo_empresa, data_emissao)
           VALUES (9661, 96611, '1', 'I', 9661, 9661, 9661, 9661, 1, current_date) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, tipo_documento, especie,
                  serie, numero_documento, chave_acesso, nome_dest, valor_total, peso_bruto, data_emissao)
           VALUES (9661, 1, 'D', 1, 1, 'NFE', '1', 96611, '50' || to_char(current_date, 'YYMM') || :cnpj || '550010000966111000966110',
                   'Açougue Rastreado Ltda', 1407.5, 28.15, localtimestamp(0))
           ON CONFLICT (id_nota_fiscal) DO UPDATE SET situacao = 'D', forma_emissao = 1, numero_protocolo = NULL,
                  data_autorizacao = NULL, arquivo_nfe = NULL, chave_acesso = excluded.chave_acesso)",
    };
    // The name cnpj is bound for each statement though only the NF-e one uses it. It must be the
    // 14 characters without punctuation: the access key is 2 + 4 + 14 + 24 = 44 long. The key
    // follows the current month, which is why the conflict branch rewrites it.
    for (const char* sql : cadastros) banco.execute(QString::fromUtf8(sql), {{QStringLiteral("cnpj"), cnpj}});
}

// Company 1 off the service: no address, login or password kept once the stand-in is gone.
void DesligaRastreabilidade(platform::Connection& banco)
{
    // Clears only the traceability columns of company 1; utiliza_nfe and the rest of the row stay
    // as they were set. The address belongs to a service that lives no longer than the run, so a
    // later send must not find it.
    banco.execute(QStringLiteral("UPDATE tulva_ven.parametros SET integra_safe_trace = 0, url_safe_trace = NULL, usuario_safe_trace = NULL, "
                                 "senha_safe_trace = NULL, destinatario_safe_trace = NULL WHERE codigo_empresa = 1"));
}

} // namespace

// Two local services stand in for the outside ones while the host plays the sending. Both are
// locals of this function, so they live through the host's run and the reading of the calls. The
// order matters: sample data, services, the settings that point to them, the run, the settings
// cleared, and only then the checks and the printing.
void DemoRastreabilidade(QTextStream& out)
{
    auto banco = SessaoDemonstracao();
    CadastrosDemonstracao(*banco);
    // Read once the sample data is in place and then used for both the NF-e's access key and the
    // emission login, so the two name the same company.
    const QString cnpj = CnpjDemonstracao(*banco);
    CadastrosRastreabilidade(*banco, cnpj);

    // Both stand-ins for this run: the traceability service, with a login made now, and the
    // emission server the console talks to.
    ServicosIntegracaoLocal servico;
    const QString usuario = QStringLiteral("demonstracao");
    // A fresh 36-character UUID on each run, so no fixed password stands in the code. It goes to
    // the service and to the settings row; this function prints only the user name.
    const QString senha = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The service must know the same pair that the settings row receives next; with a different
    // one the call would be printed as refused.
    servico.defineLogin(usuario, senha);
    // An UPDATE, so it relies on the company's settings row that CadastrosRastreabilidade inserts;
    // without that row it would change nothing and raise no error. The address is taken from the
    // running service, as it may differ between runs.
    banco->execute(QStringLiteral("UPDATE tulva_ven.parametros SET integra_safe_trace = 1, url_safe_trace = :url, usuario_safe_trace = :usuario, "
                                  "senha_safe_trace = :senha, destinatario_safe_trace = 'rastreabilidade@demonstracao.com.br' "
                                  "WHERE codigo_empresa = 1"),
                   {{QStringLiteral("url"), servico.url() + QStringLiteral("/safetrace")},
                    {QStringLiteral("usuario"), usuario},
                    {QStringLiteral("senha"), senha}});
    // One login value goes both to the server and to the settings that ApontaParaServico writes,
    // which keeps the two sides in agreement.
    const ServicoEmissaoLocal::Login login = LoginDemonstracao(cnpj);
    ServicoEmissaoLocal servidor(login);
    ApontaParaServico(*banco, servidor.porta(), login);

    out << "Romaneio 9661's NF-e sent from tulvafat's e-Doc console through the host (\"Envia\"), then its order's "
        << "traceability document sent through the outside library's stand-in to " << servico.url() << "/safetrace:" << Qt::endl;
    // The script picks the load by its number and presses only "Envia"; it has no step for the
    // traceability document, which has to follow from that sending. The try block is there because
    // a failed step must not leave the company pointing at a service about to disappear.
    try {
        RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("executa_faturamento"),
                   QStringLiteral("wait F_Faturamento\n"
                                  "pick DBGrid1 Romaneio=9661\n"
                                  "click b_eDoc\n"
                                  "wait F_eDoc\n"
                                  "click btnEnvia\n"
                                  "close F_eDoc\n"
                                  "click F_Faturamento/B_Sair\n"),
                   out);
    } catch (...) {
        DesligaRastreabilidade(*banco);
        // Rethrows the same exception, so the caller still sees the error of the host's run with
        // its own type and text.
        throw;
    }
    // The same clearing on the normal path, placed before the checks below because they can throw
    // and would otherwise skip it.
    DesligaRastreabilidade(*banco);
    const auto chamadas = servico.chamadas();
    // The load carries one order, 9661, so one call is expected: none means the document never
    // arrived, two that it was sent twice. A call with a refused login counts too and shows up in
    // the line printed next.
    if (chamadas.size() != 1) throw platform::Error(QStringLiteral("O serviço de rastreabilidade recebeu %1 chamadas, não uma").arg(chamadas.size()));
    // Of the body only the size is printed; the document's text is shown further down, from the
    // database.
    for (const ServicosIntegracaoLocal::Chamada& c : chamadas)
        out << "  the stand-in got: " << c.metodo << ' ' << c.caminho << " (login " << c.basicaUsuario
            << (c.basicaAceita ? ", accepted" : ", refused") << "), " << c.corpo.size() << " bytes" << Qt::endl;
    // PostgreSQL formats the dates, so the loop prints them as they come. Columns are read by
    // position, 0 to 5, so a change in this list must be carried into the loop.
    const platform::Result carga = banco->exec(QStringLiteral(
        "SELECT id_safetrace, situacao, to_char(data_geracao, 'DD/MM/YYYY HH24:MI:SS'), usuario_geracao,"
        "       to_char(data_envio, 'DD/MM/YYYY HH24:MI:SS'), usuario_envio"
        "  FROM tulva_ven.safetrace WHERE sequencial_romaneio = 9661"));
    // The sample data step deletes nothing from this table, so rows kept from earlier runs of the
    // romaneio are listed too. With no row the loop prints nothing and raises no error.
    for (int i = 0; i < carga.rowCount(); ++i)
        out << "  SAFETRACE " << carga.value(i, 0).toString() << ": romaneio 9661, situação " << carga.value(i, 1).toString()
            << ", gerado " << carga.value(i, 2).toString() << " por " << carga.value(i, 3).toString() << ", enviado "
            << carga.value(i, 4).toString() << " por " << carga.value(i, 5).toString() << Qt::endl;
    // Filtered by order and not by the keys listed above, so it shows each document stored for
    // order 9661.
    const platform::Result pedidos = banco->exec(QStringLiteral(
        "SELECT id_safetrace_pedido, sequencial_pedido, situacao, xml_remessa FROM tulva_ven.safetrace_pedido"
        " WHERE sequencial_pedido = 9661"));
    // The XML is put on one line for the printout: "a\r\nb" becomes "a b", since dropping the
    // carriage return first leaves a single character to turn into a space. This works on the text
    // read, and the stored document keeps its line breaks.
    for (int i = 0; i < pedidos.rowCount(); ++i)
        out << "  SAFETRACE_PEDIDO " << pedidos.value(i, 0).toString() << ": pedido " << pedidos.value(i, 1).toString() << ", situação "
            << pedidos.value(i, 2).toString() << "\n    " << pedidos.value(i, 3).toString().remove(u'\r').replace(u'\n', u' ')
            << Qt::endl;
}

} // namespace tulva::host
