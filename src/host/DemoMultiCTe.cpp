// The demo's transport-management console road: a romaneio's notes added to the platform's load
// through the host, the load resolved (its CT-e imported as entry notes) and its CT-e viewed.
#include "host/DemoMultiCTe.h"

#include "host/DemoCobranca.h"
#include "host/DemoNFe.h"
#include "host/ImportacaoCTeLocal.h"
#include "host/ServicoSoapLocal.h"
#include "platform/Connection.h"
#include "platform/Error.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

namespace tulva::host {

namespace {

// The sample load with what its send reads: carrier, driver, operation type, delivery sector,
// fleet, addressees, products; the registry's API with the resources the console logs. Made once;
// run again, the load goes back to never sent.
void CadastrosMultiCTe(platform::Connection& banco)
{
    // One guard covers the block: if API 9675 exists nothing is inserted, and as the block
    // succeeds or fails whole, that row stands for all the others. A row added here later will not
    // reach a database already seeded. The generate_series inserts number related rows alike: n =
    // 2 gives order, customer and note 96752, worth 700, 210 gross and 200 net, with items 9675021
    // and 9675022 of quantity 100 at 31 and 32. The third addressee, the one with UF "EX", gets
    // municipality 9999999.
    banco.execute(QStringLiteral(R"(DO $demo$ BEGIN
        IF NOT EXISTS (SELECT 1 FROM tulva_mat.integracao_api WHERE id_integracao_api = 9675) THEN
            INSERT INTO tulva_mat.integracao_api (id_integracao_api, nome) VALUES (9675, 'MultiCTe');
            INSERT INTO tulva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, resolve_automatico)
            VALUES (96751, 9675, 'AdicionarCarga', 0), (96752, 9675, 'EnviarArquivoXMLNFe', 0),
                   (96753, 9675, 'IntegrarNotasFiscais', 0), (96754, 9675, 'BuscarCTesPorCarga', 0),
                   (96755, 9675, 'BuscarMDFesPorCarga', 0), (96756, 9675, 'SolicitarCancelamentoDaCarga', 0),
                   (96757, 9675, 'ConsultarDetalhesCancelamentoDaCarga', 0);
            INSERT INTO tulva_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, cpf_cnpj, tipo_entidade, rg_inscricao,
                                            endereco, numero, bairro, cidade, uf, cep, telefone)
            VALUES (96750, 96750, 'Transportes Serra Fria Ltda', 'Serra Fria', '45997418000153', 'J', '254444444',
                    'RODOVIA BR 163', 'KM 12', 'DISTRITO', 'DOURADOS', 'MS', '79800000', '6734210000'),
                   (96751, 96751, 'Supermercado Bom Preço Ltda', NULL, '60701190000104', 'J', '110042490114', 'AV. BRASIL',
                    '100', 'CENTRO', 'CAMPO GRANDE', 'MS', '79002000', NULL),
                   (96752, 96752, 'Maria Aparecida Souza', NULL, '52998224725', 'F', NULL, 'RUA DAS FLORES', '20', 'CENTRO',
                    'CAMPO GRANDE', 'MS', '79002000', NULL),
                   (96753, 96753, 'Distribuidora Asunción SA', NULL, '00000000000000', 'E', NULL, 'AV. MCAL. LÓPEZ', '1000',
                    'CENTRO', 'ASUNCIÓN', 'EX', NULL, NULL),
                   (96759, 96759, 'Antônio Motorista', NULL, '11144477735', 'F', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
            INSERT INTO tulva_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, cgc, inscricao_estadual,
                                                  endereco, numero, bairro, cidade, uf, cep, telefone, uf_placa, rntrc,
                                                  liberacao_pagamento)
            VALUES (9675, 96750, 'Transportes Serra Fria Ltda', '45997418000153', '254444444', 'RODOVIA BR 163', 'KM 12',
                    'DISTRITO', 'DOURADOS', 'MS', '79800000', '6734210000', 'MS', '87654321', 1);
            INSERT INTO tulva_rh.funcionario (codigo_funcionario, nome, id_entidade) VALUES (9675, 'Antônio Motorista', 96759);
            INSERT INTO tulva_ven.tipo_operacao_transp (id_tipo_operacao_transp, descricao, codigo_integracao_multicte)
            VALUES (9675, 'VENDA REFRIGERADA', 'VENDA');
            INSERT INTO tulva_ven.setor_entrega (sequencial_setor_entrega, descricao, distancia_km) VALUES (9675, 'CAMPO GRANDE', 230);
            INSERT INTO tulva_fro.tipo_frota (codigo_tipo, descricao)
            VALUES (96751, 'CAVALO 6X2'), (96752, 'CARRETA BAU'), (96753, 'CARRETA SIDER');
            INSERT INTO tulva_fro.equipamento (placa, uf, codigo_equipamento, numero_placa, tipo_rodado, tipo_carroceria,
                                               codigo_tipo, rntrc, renavam, capacidade_carga, capacidade_m3, data_aquisicao)
            VALUES ('DEM6A75', 'MS', 96751, 'DEM 6A75', '03', '00', 96751, '87654321', '00987654321', 0, 0, '2024-03-01'),
                   ('DRB6B75', 'MS', 96752, 'DRB-6B75', '06', '02', 96752, '87654321', '00987654322', 27000, 90, '2024-03-01'),
                   ('DRB6C75', 'MS', 96753, 'DRB 6C75', '06', '05', 96753, '87654321', '00987654323', 25000, 85, '2023-05-10');
            INSERT INTO tulva_ven.tipo_conservacao (id_tipo_conservacao, descricao) VALUES (96751, 'RESFRIADO'), (96752, 'CONGELADO');
            INSERT INTO tulva_mat.grupo (codigo_familia, codigo_grupo, nome) VALUES (96, 751, 'BOVINOS RESFRIADOS'),
                                                                                 (96, 752, 'BOVINOS CONGELADOS');
            INSERT INTO tulva_mat.material (codigo_material, nome, peso_liquido, peso_bruto, codigo_familia, codigo_grupo)
            VALUES (96751, 'CONTRAFILÉ RESFRIADO', 1.0000, 1.0500, 96, 751), (96752, 'PALETA CONGELADA', 1.0000, 1.0200, 96, 752);
            INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, id_tipo_conservacao)
            VALUES (96751, 96751, 'CONTRAFILÉ RESFRIADO KG', 96751, 96751), (96752, 96752, 'PALETA CONGELADA KG', 96752, 96752);
            INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, sequencial_transportadora,
                                            placa_veiculo, placa_reboque, placa_reboque2, uf_placa, tipo_transporte, km_inicial,
                                            km_final, codigo_motorista, id_tipo_operacao_transp, sequencial_setor_entrega)
            VALUES (9675, 1, current_date, 9675, 'DEM 6A75', 'DRB6B75', 'DRB 6C75', 'MS', 'PR', 0, 0, 9675, 9675, 9675);
            INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, situacao,
                                          sequencial_romaneio, ordem_carregamento, reentrega)
            SELECT 96750 + n, 96750 + n, 1, 96750 + n, 'F', 9675, n, 0 FROM generate_series(1, 3) n;
            INSERT INTO tulva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido) SELECT 9675, 96750 + n FROM generate_series(1, 3) n;
            INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, situacao, numero_documento, serie, codigo_empresa, modelo, especie,
                                               id_entidade_dest, codigo_entidade_dest, nome_dest, tipo_dest, documento_dest,
                                               logradouro_dest, numero_dest, bairro_dest, codigo_municipio_dest, municipio_dest,
                                               cep_dest, valor_total, peso_bruto, peso_liquido, sequencial_romaneio,
                                               sequencial_pedido, data_emissao)
            SELECT 96750 + n, 'A', 96750 + n, '1', 1, '55', 'NFE', e.id_entidade, e.codigo_entidade, e.nome, e.tipo_entidade,
                   e.cpf_cnpj, e.endereco, e.numero, e.bairro, CASE WHEN n < 3 THEN 5002704 ELSE 9999999 END, e.cidade, e.cep,
                   350 * n, 105 * n, 100 * n, 9675, 96750 + n, current_date
              FROM generate_series(1, 3) n JOIN tulva_ven.entidade e ON e.id_entidade = 96750 + n;
            INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, situacao, id_nota_fiscal, sequencial_pedido,
                                              sequencial_romaneio, codigo_empresa, especie, valor_total_nota, peso_bruto,
                                              peso_liquido, codigo_cliente, data_emissao)
            SELECT 96750 + n, 96750 + n, '1', 'A', 96750 + n, 96750 + n, 9675, 1, 'NFE', 350 * n, 105 * n, 100 * n, 96750 + n,
                   current_date
              FROM generate_series(1, 3) n;
            INSERT INTO tulva_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_produto, descricao_item, unidade_medida,
                                             valor_unitario, quantidade)
            SELECT 9675000 + n * 10 + i, 96750 + n, 96750 + i, CASE i WHEN 1 THEN 'CONTRAFILÉ RESFRIADO KG' ELSE 'PALETA CONGELADA KG' END,
                   'KG', 30 + i, 50 * n
              FROM generate_series(1, 3) n, generate_series(1, 2) i;
        END IF;
    END $demo$)"));
    // Stands outside the block's guard, so it also takes effect when the sample already exists.
    banco.execute(QStringLiteral("UPDATE tulva_ven.romaneio SET data_baixa = NULL WHERE sequencial_romaneio = 9675"));
    // Each note's stored XML, which "Resolve" uploads.
    banco.execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET arquivo_nfe = '<nfeProc><nNF>' || numero_documento || '</nNF></nfeProc>' "
                                 "WHERE sequencial_romaneio = 9675 AND arquivo_nfe IS NULL"));
    // Both deletes take every row of the romaneio, cancelled loads included. Without them, the
    // later check for three orders and one load could be met by rows of an earlier run, or fail
    // because of them. The orders' rows go before the load's row they belong with.
    banco.execute(QStringLiteral("DELETE FROM tulva_ven.item_multicte WHERE sequencial_romaneio = 9675"));
    banco.execute(QStringLiteral("DELETE FROM tulva_ven.romaneio_multicte WHERE sequencial_romaneio = 9675"));
}

} // namespace

// Seeds the sample, puts the temporary settings in force, runs the roteiro and then reads the
// result back in stages, printing each stage before checking it. The settings last as long as the
// local objects that hold them, so everything that depends on the service, the API row or the
// opener script has to happen before this function returns or throws.
void DemoMultiCTe(const QString& pasta, QTextStream& out)
{
    auto banco = SessaoDemonstracao();
    CadastrosDemonstracao(*banco);
    CadastrosMultiCTe(*banco);

    // The platform's stand-in for this run, behind the registry's API with a token made now;
    // company 1 made the platform's company until the run ends.
    ServicoSoapLocal plataforma;
    // One value goes to both sides: the service is told to expect it and the registry row hands it
    // to the console. Two separately made tokens would not match.
    const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces);
    plataforma.defineToken(token);
    // The URL can be stored only now, as it comes from the service object. banco and plataforma
    // are declared earlier and so outlive this object.
    const ColunasDaVez api(*banco, QStringLiteral("tulva_mat.integracao_api"), QStringLiteral("id_integracao_api"), 9675,
                           {{QStringLiteral("url"), plataforma.urlTms()}, {QStringLiteral("token"), token}});
    // Makes sure there is a row for the next statement to set; on a database that has one, nothing
    // changes.
    banco->execute(QStringLiteral("INSERT INTO tulva_ven.parametros (codigo_empresa) VALUES (1) ON CONFLICT DO NOTHING"));
    // The API id has to be the one whose URL and token were just set; with another id the console
    // would not be directed to this run's service.
    const ColunasDaVez parametros(*banco, QStringLiteral("tulva_ven.parametros"), QStringLiteral("codigo_empresa"), 1,
                                  {{QStringLiteral("codigo_filial_integ_multi_cte"), 12},
                                   {QStringLiteral("id_integracao_api_multi_cte"), 9675}});
    // Taken before the host starts, so that the log query further down can tell this run's rows
    // from older ones; 0 stands for an empty log.
    const qint64 ultimoLog = banco->scalar(QStringLiteral("SELECT coalesce(max(id_integracao_log), 0) FROM tulva_mat.integracao_log")).toLongLong();
    // Company 1 configured to import the stand-in's CT-e; the desktop's opener a script keeping the
    // merged PDF in the demo's folder.
    const ImportacaoCTeEmpresa1 importacao(*banco);
    // Creates missing parent folders as well, and succeeds when the folder is already there.
    QDir().mkpath(pasta);
    // Made absolute because the path is written into a script that another process runs, possibly
    // from a different working directory.
    const QString aberto = QFileInfo(QDir(pasta).filePath(QStringLiteral("multicte-cte.pdf"))).absoluteFilePath();
    // The wait at the end takes the file's existence as its arrival, so a copy left by an earlier
    // run would end it at once.
    QFile::remove(aberto);
    // The folder and the script in it are deleted when this object is destroyed. It is declared
    // before configuracao, so the setting that names the script is withdrawn first, and it stays
    // alive through the wait for the PDF.
    QTemporaryDir programas;
    // The opener uses the same copying script as the printer in the NF-e demo; just the setting it
    // is stored under differs.
    const ConfiguracaoDaVez configuracao({{QStringLiteral("programas/abre_arquivo"), ImpressoraCopiando(programas, aberto)}});

    out << "Romaneio 9675 sent from tulvafat's invoicing console through the host (\"&Multi CTe\", then \"Envia\" in "
        << "\"Multi CTe\") to the transport-management platform's stand-in at " << plataforma.urlTms() << ", then \"Resolve\" "
        << "and, every note ticked, the CT-e's \"Visualizar\":" << Qt::endl;
    // "Envia" comes before "Resolve" because the documents fetched belong to the load that the
    // send creates. The notes are ticked before "Visualizar", which works on the ticked ones.
    // Renaming a form or button named here means changing this text too.
    RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("executa_faturamento"),
               QStringLiteral("wait F_Faturamento\n"
                              "mark DBGrid1 Romaneio=9675\n"
                              "click b_MultiCTe\n"
                              "wait F_MultiCTe\n"
                              "click btnEnviarNFe\n"
                              "click btnResolveNFe\n"
                              "click b_SelecionarTodos\n"
                              "click btnVisualizaCTe\n"
                              "close F_MultiCTe\n"
                              "click F_Faturamento/B_Sair\n"),
               out);
    for (const ServicoSoapLocal::Chamada& c : plataforma.chamadas()) {
        out << "  the stand-in got: " << c.operacao;
        // This operation alone gets details, because its order number and closing flag show how
        // the load was built up note by note; the others print their name.
        if (c.operacao == u"AdicionarCarga") {
            const ServicoSoapLocal::Elemento* carga = c.pedido.filho(QStringLiteral("cargaIntegracao"));
            // A request without the cargaIntegracao element gives a null pointer here, and its
            // line then ends after the operation's name.
            if (carga)
                out << " order " << carga->textoDe(QStringLiteral("NumeroPedidoEmbarcador")) << ", closing the load: "
                    << carga->textoDe(QStringLiteral("FecharCargaAutomaticamente"));
        }
        out << Qt::endl;
    }
    // nvl turns a null situacao_cancelamento into 'X', so a load that was never cancelled passes.
    // Compared directly, null <> 'C' yields null and the row would be dropped.
    const platform::Result carga = banco->exec(QStringLiteral(
        "SELECT protocolo_integracao, situacao_carga_multicte FROM tulva_ven.romaneio_multicte "
        " WHERE sequencial_romaneio = 9675 AND nvl(situacao_cancelamento, 'X') <> 'C'"));
    // The row count is tested before a cell is read. With no load the line says "none" and an
    // empty state, and the failure is left to the check below, so the orders and the log still get
    // printed.
    out << "  romaneio 9675's load protocol: " << (carga.rowCount() ? carga.value(0, 0).toString() : QStringLiteral("none"))
        << ", state: " << (carga.rowCount() ? carga.value(0, 1).toString() : QString()) << Qt::endl;
    // Sorted by order, which gives 96751, 96752 and 96753 in the same sequence on every run.
    const platform::Result itens = banco->exec(QStringLiteral(
        "SELECT sequencial_pedido, protocolo_integracao, protocolo_integracao_carga FROM tulva_ven.item_multicte "
        " WHERE sequencial_romaneio = 9675 ORDER BY sequencial_pedido"));
    for (int i = 0; i < itens.rowCount(); ++i)
        out << "  order " << itens.value(i, 0).toString() << "'s protocol: " << itens.value(i, 1).toString() << " (load "
            << itens.value(i, 2).toString() << ')' << Qt::endl;
    // Printed ahead of the check that follows, so that a failed integration leaves its log rows on
    // out.
    const platform::Result log = banco->exec(QStringLiteral(
        "SELECT identificador, situacao FROM tulva_mat.integracao_log WHERE id_integracao_log > :ultimo ORDER BY id_integracao_log"),
                                             {{QStringLiteral("ultimo"), ultimoLog}});
    for (int i = 0; i < log.rowCount(); ++i)
        out << "  logged: " << log.value(i, 0).toString() << ", " << log.value(i, 1).toString() << Qt::endl;
    // Expects one row for each of the three orders and exactly one load that is not cancelled,
    // with a protocol. The conditions are tested from left to right, so the cell is read only when
    // the load's single row exists.
    if (itens.rowCount() != 3 || carga.rowCount() != 1 || carga.value(0, 0).isNull())
        throw platform::Error(QStringLiteral("A carga do romaneio 9675 não foi integrada: %1 pedidos gravados").arg(itens.rowCount()));

    // The documents "Resolve" stored, and each CT-e's entry note (imported by this run, or by an
    // earlier one: the register of received documents then knows the key and the pass skips it).
    const platform::Result documentos = banco->exec(QStringLiteral(R"(
        SELECT i.sequencial_pedido, i.cte_numero, i.cte_chave_acesso, i.cte_situacao, i.cte_log_erros,
               n.nota_entrada, f.razao_social, n.valor_total
          FROM tulva_ven.item_multicte i
          LEFT JOIN tulva_mat.nota_entrada n ON n.codigo_empresa = 1 AND n.chave_acesso_nfe = i.cte_chave_acesso
          LEFT JOIN tulva_mat.fornecedor f ON f.codigo_fornecedor = n.codigo_fornecedor
         WHERE i.sequencial_romaneio = 9675 ORDER BY i.sequencial_pedido, n.sequencial_nota_entrada)"));
    int importados = 0;
    // The left joins keep an order whose CT-e has no entry note, with nulls from column 5 on, so
    // it is reported and not lost from the list. The match is by access key within company 1. A
    // key with two entry notes would give two rows here.
    for (int i = 0; i < documentos.rowCount(); ++i) {
        out << "  order " << documentos.value(i, 0).toString() << "'s CT-e " << documentos.value(i, 1).toString() << " ("
            << documentos.value(i, 2).toString() << "), situation " << documentos.value(i, 3).toString();
        // Column 5 is the entry note's number, null when the join found none; column 4, the error
        // text stored with the CT-e, is then printed as the reason.
        if (documentos.value(i, 5).isNull()) {
            out << ", not imported: " << documentos.value(i, 4).toString() << Qt::endl;
            continue;
        }
        // Counts a note found in the register, whichever run imported it, which is what lets the
        // demo be repeated.
        ++importados;
        out << ", entry note " << documentos.value(i, 5).toString() << " of " << documentos.value(i, 6).toString() << ", total "
            << Valor(documentos.value(i, 7)) << Qt::endl;
    }
    // The manifest is stored on the load's row and not per order, hence a separate query, with the
    // same filter against cancelled loads.
    const platform::Result mdfe = banco->exec(QStringLiteral(
        "SELECT mdfe_numero, mdfe_chave_acesso, mdfe_situacao FROM tulva_ven.romaneio_multicte "
        " WHERE sequencial_romaneio = 9675 AND nvl(situacao_cancelamento, 'X') <> 'C'"));
    // A load without an MDF-e number just leaves this line out; no check here requires one, unlike
    // the CT-e.
    if (mdfe.rowCount() == 1 && !mdfe.value(0, 0).isNull())
        out << "  the load's MDF-e " << mdfe.value(0, 0).toString() << " (" << mdfe.value(0, 1).toString() << "), situation "
            << mdfe.value(0, 2).toString() << Qt::endl;
    // One entry note is expected per order: if one of the three CT-e had none, the count would be
    // 2 and the message would end in "2 de 3". Checking before the wait lets a failed import end
    // the demo without spending up to 30 seconds on the PDF.
    if (importados != 3)
        throw platform::Error(QStringLiteral("Os CT-e do romaneio 9675 não viraram notas de entrada: %1 de 3").arg(importados));
    // The opener runs on its own: its copy is waited for.
    const QDeadlineTimer limite(30000);
    while (!QFileInfo::exists(aberto) && !limite.hasExpired()) QThread::msleep(50);
    // The loop looks every 50 milliseconds for at most 30 seconds. The file is tested again here,
    // not the timer, so a copy that arrives just as the time runs out still counts.
    if (!QFileInfo::exists(aberto)) throw platform::Error(QStringLiteral("O PDF dos CT-e não chegou em %1").arg(aberto));
    // The size is that of the finished copy, because the script gives the file its final name
    // after the copying is done.
    out << "  the CT-e's merged PDF handed to the opener, kept as " << aberto << " (" << QFileInfo(aberto).size() << " bytes)"
        << Qt::endl;
}

} // namespace tulva::host
