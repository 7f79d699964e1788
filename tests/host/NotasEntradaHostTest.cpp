// The entry-note console through the host program: tulva-host opens tulvafat's
// Ex_F_Nota_Entrada_Novo for company 81, a roteiro finds a note of 90 days ago by its key typed
// with separators, and exports the two notes entered on one day from "Exportar XML em pasta
// local": their files are the stored documents, under the company's CNPJ and month. A new note
// typed with its supplier's CNPJ is saved and listed; a new note gets two items through the item
// window; an item applied directly is distributed over two commitments through its cost-object
// window; a new note links a delivered order through the picker and gets its items.
#include "HostRun.h"
#include "NotasEntradaHost.h"
#include "frame/Sessao.h"
#include "host/ServicoEmissaoLocal.h"
#include "platform/Connection.h"
#include "support/ConfiguracaoDaVez.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tulva;
using test::CabecalhoNovaNota;
using test::ChaveDoFornecedor;
using test::ItensDaEstrada;
using test::RodaConsole;

namespace {

TEST(NotasEntradaHost, TheConsoleFindsANoteByItsKeyAndExportsTwoNotes)
{
    auto banco = test::TestDatabase::instance().connect();
    test::PreparaRoteiroEntrada(*banco, false);
    QTemporaryDir pasta;
    const QString base = pasta.filePath(QStringLiteral("xml"));
    banco->execute(QStringLiteral("UPDATE tulva_fis.parametro_livros SET caminho_base = :b WHERE codigo_empresa = 81"),
                   {{QStringLiteral("b"), base}});
    // The two notes of one day: an NF-e and a CT-e.
    banco->execute(QStringLiteral("UPDATE tulva_mat.nota_entrada SET data_entrada = timestamp '2026-11-20' "
                                  "WHERE sequencial_nota_entrada IN (8001, 8016)"));
    const auto chave = [&banco](int nota) {
        return banco->scalar(QStringLiteral("SELECT chave_acesso_nfe FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = :n"),
                             {{QStringLiteral("n"), nota}}).toString();
    };
    const QString procurada = chave(8011);
    const QString digitada = procurada.left(2) + u'-' + procurada.mid(2, 4) + u'-' + procurada.mid(6, 14) + u'.' + procurada.mid(20);

    // The note found is marked, not double-clicked: a double click opens it in the detail window.
    const test::HostRun run = RodaConsole(QStringLiteral("wait F_Nota_Entrada_Novo\n"
                                                         "type ComboCampo Chave de Acesso\n"
                                                         "type Word_Search %1\n"
                                                         "click btnLocaliza\n"
                                                         "mark grd_NotasEntrada Documento=1011\n"
                                                         "type pgPrincipal Importação XML\n"
                                                         "click b_Exporta_Xml\n"
                                                         "wait F_Nota_Entrada_ExportarXml\n"
                                                         "type F_Nota_Entrada_ExportarXml/DataInicialEd 20/11/2026\n"
                                                         "type F_Nota_Entrada_ExportarXml/DataFinalEd 20/11/2026\n"
                                                         "click F_Nota_Entrada_ExportarXml/b_SelecionarTodos\n"
                                                         "click F_Nota_Entrada_ExportarXml/B_Grava\n"
                                                         "answer Yes Deseja exportar o arquivo XML das Notas selecionadas?\n"
                                                         "answer Ok Arquivos exportados com sucesso\n"
                                                         "click F_Nota_Entrada_ExportarXml/B_Sair\n"
                                                         "gone F_Nota_Entrada_ExportarXml\n"
                                                         "click F_Nota_Entrada_Novo/B_Sair\n")
                                              .arg(digitada));
    banco->execute(QStringLiteral("UPDATE tulva_mat.nota_entrada SET data_entrada = current_date - CASE sequencial_nota_entrada "
                                  "WHEN 8001 THEN 5 ELSE 3 END WHERE sequencial_nota_entrada IN (8001, 8016)"));
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("Arquivos gravados: 2"))) << run.out.toStdString();

    const QDir mes(base + QStringLiteral("/11810001000118/2026-11"));
    EXPECT_EQ(mes.entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("NF") + chave(8016) + QStringLiteral(".xml"), QStringLiteral("NF") + chave(8001) + QStringLiteral(".xml")}))
        << run.out.toStdString();
    for (const int nota : {8001, 8016}) {
        QFile f(mes.filePath(QStringLiteral("NF") + chave(nota) + QStringLiteral(".xml")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nota;
        const platform::Result r = banco->exec(QStringLiteral("SELECT arquivo_xml FROM tulva_fis.mde_xmlnfe WHERE chave = :c ORDER BY id_mde_xmlnfe LIMIT 1"),
                                               {{QStringLiteral("c"), chave(nota)}});
        const QByteArrayView t = r.text(0, 0);
        EXPECT_EQ(f.readAll(), QByteArray(t.data(), t.size())) << nota;
    }
}

// A new note typed through the host: "&Novo" in the console opens the detail window on company
// 81; the company, the supplier by its CNPJ, the category, the number (in every place of the
// company's document mask, which the supplier gives the number's edit), series, species, model,
// key and dates typed; "&Grava" stores it, key included (the typed model makes it electronic),
// and the console lists it under its number as the company's document mask shows it.
TEST(NotasEntradaHost, ANewNoteTypedWithTheSuppliersCnpjIsSavedAndListed)
{
    auto banco = test::TestDatabase::instance().connect();
    test::PreparaRoteiroEntrada(*banco, false);
    const QDate hoje = QDate::currentDate();
    const QString chave = ChaveDoFornecedor(125601);
    const test::HostRun run = RodaConsole(CabecalhoNovaNota(8101, 125601) +
                                          QStringLiteral("type F_Nota_Entrada_Detalhe_Novo/DBEdit_ChaveAcessoNFe %1\n"
                                                         "click F_Nota_Entrada_Detalhe_Novo/B_Grava\n"
                                                         "gone F_Nota_Entrada_Detalhe_Novo\n"
                                                         // The save closed it (nothing open): the closed notes listed too.
                                                         "click F_Nota_Entrada_Novo/CkbFechadas\n"
                                                         "click btnLocaliza\n"
                                                         "mark grd_NotasEntrada Documento=000125601\n"
                                                         "click F_Nota_Entrada_Novo/B_Sair\n")
                                              .arg(chave));
    const platform::Result r = banco->exec(QStringLiteral(
        "SELECT codigo_empresa, codigo_fornecedor, sequencial_categoria_entrada, serie, especie, data_emissao, data_entrada, "
        "chave_acesso_nfe, sequencial_nota_entrada FROM tulva_mat.nota_entrada WHERE nota_entrada = 125601"));
    if (r.rowCount() > 0)
        banco->execute(QStringLiteral("DELETE FROM tulva_mat.nota_entrada WHERE nota_entrada = 125601"));
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();
    ASSERT_EQ(r.rowCount(), 1) << run.out.toStdString();
    EXPECT_EQ(r.value(0, 0).toInt(), 81);
    EXPECT_EQ(r.value(0, 1).toInt(), 4081); // the supplier of the CNPJ typed
    EXPECT_EQ(r.value(0, 2).toInt(), 8101);
    EXPECT_EQ(r.value(0, 3).toString(), QStringLiteral("001")); // the category's model 55 formats its default series with "000"
    EXPECT_EQ(r.value(0, 4).toString(), QStringLiteral("NFE"));
    EXPECT_EQ(r.value(0, 5).toDate(), hoje);
    EXPECT_EQ(r.value(0, 6).toDate(), hoje);
    EXPECT_EQ(r.value(0, 7).toString(), chave);
}

// The SEFAZ check through the host: company 81 consults typed keys, its document manager is the
// emission server's stand-in (here, in the test's process), which SEFAZ has told of the note but
// has not mirrored yet. The key typed in the new note's window is checked as the user leaves it:
// not found, one synchronisation, found authorised (its icon shown); "&Grava" then stores the note.
TEST(NotasEntradaHost, ANewNfesKeyIsFoundAfterOneSynchronisationAndTheNoteSaved)
{
    auto banco = test::TestDatabase::instance().connect();
    test::PreparaRoteiroEntrada(*banco, false);
    const QString cnpj = QStringLiteral("11810001000118");
    host::ServicoEmissaoLocal servidor({cnpj, QStringLiteral("FRIGO81"), QStringLiteral("entrada81"), QStringLiteral("senha-da-vez")});
    test::ConfiguracaoDaVez ini({{QStringLiteral("documentos_xml/endereco"), servidor.url()}});
    banco->execute(QStringLiteral("DELETE FROM tulva_nfe.parametros WHERE codigo_empresa = 81"));
    banco->execute(QStringLiteral("INSERT INTO tulva_nfe.parametros (codigo_empresa, xml_host, xml_porta, xml_grupo, xml_usuario, xml_senha, "
                                  "edoc_delimitador) VALUES (81, '127.0.0.1', :porta, 'FRIGO81', 'entrada81', 'senha-da-vez', '|')"),
                   {{QStringLiteral("porta"), QString::number(servidor.porta())}});
    banco->execute(QStringLiteral("UPDATE tulva_mat.nota_entrada_parametros SET consulta_chave_acesso_sefaz = 1 WHERE codigo_empresa = 81"));
    const QDate hoje = QDate::currentDate();
    const QString chave = ChaveDoFornecedor(125611);
    host::ServicoEmissaoLocal::NotaDestinada nota;
    nota.chave = chave;
    nota.situacao = QStringLiteral("AUTORIZADA");
    nota.serie = QStringLiteral("1");
    nota.dtemissao = hoje.toString(QStringLiteral("dd/MM/yyyy"));
    nota.cnpj = QStringLiteral("22810001000134");
    nota.nnf = 125611;
    servidor.anunciaNotaDestinada(cnpj, nota);

    const test::HostRun run = RodaConsole(CabecalhoNovaNota(8101, 125611) +
                                          QStringLiteral("wait F_Nota_Entrada_Detalhe_Novo/PnConsultaChaveAcesso\n"
                                                         "type F_Nota_Entrada_Detalhe_Novo/DBEdit_ChaveAcessoNFe %1\n"
                                                         "type F_Nota_Entrada_Detalhe_Novo/DBMemo1 Chave conferida\n"
                                                         "wait F_Nota_Entrada_Detalhe_Novo/SBResultadoSefazOk\n"
                                                         "click F_Nota_Entrada_Detalhe_Novo/B_Grava\n"
                                                         "gone F_Nota_Entrada_Detalhe_Novo\n"
                                                         "click F_Nota_Entrada_Novo/B_Sair\n")
                                              .arg(chave));
    const platform::Result r = banco->exec(QStringLiteral("SELECT chave_acesso_nfe FROM tulva_mat.nota_entrada WHERE nota_entrada = 125611"));
    if (r.rowCount() > 0) banco->execute(QStringLiteral("DELETE FROM tulva_mat.nota_entrada WHERE nota_entrada = 125611"));
    banco->execute(QStringLiteral("DELETE FROM tulva_nfe.parametros WHERE codigo_empresa = 81"));
    banco->execute(QStringLiteral("UPDATE tulva_mat.nota_entrada_parametros SET consulta_chave_acesso_sefaz = 0 WHERE codigo_empresa = 81"));
    QStringList caminhos;
    for (const auto& c : servidor.chamadas()) caminhos << c.caminho;
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString() << caminhos.join(u' ').toStdString();
    ASSERT_EQ(r.rowCount(), 1) << run.out.toStdString();
    EXPECT_EQ(r.value(0, 0).toString(), chave);
    int sincronizacoes = 0, consultas = 0;
    for (const auto& c : servidor.chamadas()) {
        sincronizacoes += c.caminho == u"/ManagerAPIWeb/nfe/envia";
        consultas += c.caminho == u"/XmlDbWS.dll/soap/ITDM";
        if (c.caminho == u"/ManagerAPIWeb/nfe/envia") { EXPECT_TRUE(c.loginAceito); }
    }
    EXPECT_EQ(sincronizacoes, 1) << "one synchronisation";
    EXPECT_EQ(consultas, 2) << "looked up, synchronised, found";
    EXPECT_EQ(servidor.notasEspelhadas(cnpj).size(), 1);
    EXPECT_FALSE(run.out.contains(u"senha-da-vez")) << "the password in no output";
}

// Two items added through the host: a new note of category 12706 (stock, its stock quantity typed
// beside the purchase quantity under the invoicing method "METODO_M") typed in the detail window
// that "&Novo" opens; on the items tab, "Adiciona" stores the note and opens the item window,
// where each item's material, purchase and stock quantity, unit value, CFOP and ICMS situation are
// typed and "&Grava" posts it. Both items are stored with their goods value and total, and the
// automatic summary of CFOP 1101 holds one line per tax, each the sum of the items' bases and
// values for it: the ICMS line over the two items' goods, without tax at "000" without a rate.
TEST(NotasEntradaHost, ANewNoteGetsTwoItemsThroughTheAddCommandAndAHeaderDiscount)
{
    auto banco = test::TestDatabase::instance().connect();
    test::PreparaRoteiroEntrada(*banco, true);
    const test::CalculoFaturamentoM metodo(*banco);
    const QString chave = ChaveDoFornecedor(125621);
    const QString itens = ItensDaEstrada();
    const test::HostRun run = RodaConsole(CabecalhoNovaNota(12706, 125621) +
                                          QStringLiteral("type F_Nota_Entrada_Detalhe_Novo/DBEdit_ChaveAcessoNFe %1\n"
                                                         "type F_Nota_Entrada_Detalhe_Novo/PageControl1 Itens\n"
                                                         "%2"
                                                         // The products' total and a discount of 3,00 typed on the header:
                                                         // leaving the discount recalculates both items.
                                                         "type F_Nota_Entrada_Detalhe_Novo/DBEdit7 30,00\n"
                                                         "type F_Nota_Entrada_Detalhe_Novo/DBEdit8 3,00\n"
                                                         "click F_Nota_Entrada_Detalhe_Novo/B_Grava\n"
                                                         "gone F_Nota_Entrada_Detalhe_Novo\n"
                                                         "click F_Nota_Entrada_Novo/B_Sair\n")
                                              .arg(chave, itens));
    const QVariant nota = banco->scalar(QStringLiteral("SELECT sequencial_nota_entrada FROM tulva_mat.nota_entrada WHERE nota_entrada = 125621"));
    const platform::Result r = banco->exec(QStringLiteral(
        "SELECT codigo_material || ':' || round(quantidade_conversao, 4) || ':' || round(quantidade_und, 4) || ':' "
        "|| round(valor_unitario_item, 4) || ':' || round(valor_mercadoria, 2) || ':' || round(valor_total, 2) || ':' "
        "|| codigo_natureza_operacao || ':' || codigo_situacao_tributaria || ':' || round(desconto_nota, 2) || ':' "
        "|| round(base_calculo_icms, 2) "
        "FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = :n ORDER BY sequencial_item_entrada"),
                                           {{QStringLiteral("n"), nota}});
    const platform::Result resumo = banco->exec(QStringLiteral(
        "SELECT COALESCE(origem, 'A') || ':' || codigo_tipo_imposto || ':' || codigo_natureza_operacao || ':' || round(base_calculo, 2) "
        "|| ':' || round(imposto_creditado, 2) FROM tulva_mat.tributacao_entrada WHERE sequencial_nota_entrada = :n "
        "ORDER BY origem, codigo_tipo_imposto, codigo_natureza_operacao"),
                                                {{QStringLiteral("n"), nota}});
    // The same lines worked out from the stored items: per tax, its bases and values summed.
    const platform::Result dosItens = banco->exec(QStringLiteral(
        "SELECT 'A:' || x.tipo || ':' || i.codigo_natureza_operacao || ':' || round(sum(x.base), 2) || ':' || round(sum(x.valor), 2) "
        "FROM tulva_mat.item_entrada i CROSS JOIN LATERAL (VALUES "
        "(1, COALESCE(i.base_calculo_icms, 0), COALESCE(i.valor_icms_nfe, 0)), (2, COALESCE(i.base_calculo_ipi, 0), COALESCE(i.valor_ipi_nfe, 0)), "
        "(3, COALESCE(i.base_calculo_pis, 0), COALESCE(i.valor_pis_nfe, 0)), (4, COALESCE(i.base_calculo_cofins, 0), COALESCE(i.valor_cofins_nfe, 0)), "
        "(11, COALESCE(i.base_calculo_iss, 0), COALESCE(i.valor_iss, 0))) AS x(tipo, base, valor) "
        "WHERE i.sequencial_nota_entrada = :n GROUP BY x.tipo, i.codigo_natureza_operacao "
        "HAVING sum(x.base) <> 0 OR sum(x.valor) <> 0 ORDER BY x.tipo"),
                                                  {{QStringLiteral("n"), nota}});
    if (!nota.isNull()) {
        for (const char* sql : {"DELETE FROM tulva_mat.tributacao_entrada WHERE sequencial_nota_entrada = :n",
                                "DELETE FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = :n",
                                "DELETE FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = :n"})
            banco->execute(QString::fromLatin1(sql), {{QStringLiteral("n"), nota}});
    }
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();
    ASSERT_FALSE(nota.isNull()) << run.out.toStdString();
    QStringList linhas;
    for (int i = 0; i < r.rowCount(); ++i) linhas << r.value(i, 0).toString();
    // Each item's share of the 3,00 by its part of the 30,00, its ICMS base net of it.
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("12701:4.0000:4.0000:2.5000:10.00:10.00:1101.0:000:1.00:9.00"),
                                   QStringLiteral("12701:2.0000:2.0000:10.0000:20.00:20.00:1101.0:000:2.00:18.00")}))
        << run.out.toStdString();
    QStringList impostos, esperados;
    for (int i = 0; i < resumo.rowCount(); ++i) impostos << resumo.value(i, 0).toString();
    for (int i = 0; i < dosItens.rowCount(); ++i) esperados << dosItens.value(i, 0).toString();
    EXPECT_EQ(impostos, esperados);
    ASSERT_FALSE(impostos.isEmpty());
    // The summary made again after the recalculation: the bases net of the discount.
    EXPECT_EQ(impostos.first(), QStringLiteral("A:1:1101.0:27.00:0.00")) << run.out.toStdString();
}

// The posting road of an item applied directly: a new note of one item of the hardware material
// 12733 (5 UN at 30,00), its box checked, its 150,00 distributed over commitments 12731 (90,00)
// and 12732 (the 60,00 proposed) through the cost-object window, each line checked as it is posted.
TEST(NotasEntradaHost, AnItemAppliedDirectlyIsDistributedOverTwoCommitments)
{
    auto banco = test::TestDatabase::instance().connect();
    test::PreparaRoteiroEntrada(*banco, true);
    test::SemeiaSeFaltar(*banco, "distribuicao_itens_entrada",
                         QStringLiteral("SELECT count(*) FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 12731"));
    const test::CalculoFaturamentoM metodo(*banco);
    const QString chave = ChaveDoFornecedor(127391);
    const test::HostRun run = RodaConsole(CabecalhoNovaNota(12706, 127391) +
                                          QStringLiteral("type F_Nota_Entrada_Detalhe_Novo/DBEdit_ChaveAcessoNFe %1\n"
                                                         "type F_Nota_Entrada_Detalhe_Novo/PageControl1 Itens\n"
                                                         "click F_Nota_Entrada_Detalhe_Novo/b_add_item\n"
                                                         "wait F_Nota_Entrada_Detalhe_Item_Novo\n"
                                                         "type F_Nota_Entrada_Detalhe_Item_Novo/DBEdit1 12733\n"
                                                         "type F_Nota_Entrada_Detalhe_Item_Novo/DBEdit13 5\n"
                                                         "type F_Nota_Entrada_Detalhe_Item_Novo/DBTxtQdtEstoque 5\n"
                                                         "type F_Nota_Entrada_Detalhe_Item_Novo/DBEdit3 30,00\n"
                                                         "type F_Nota_Entrada_Detalhe_Item_Novo/DBEdit18 1101\n"
                                                         "type F_Nota_Entrada_Detalhe_Item_Novo/DBEdit20 000\n"
                                                         // The distribution tab shown stores the new item (the tab change's save)
                                                         // and each add stores it again by its normal save, whose distribution
                                                         // check warns while the lines do not yet make up the item.
                                                         "click F_Nota_Entrada_Detalhe_Item_Novo/cbTipoAplicacao\n"
                                                         "answer Ok O total do rateio custo ( 0,00 )\n"
                                                         "click F_Nota_Entrada_Detalhe_Item_Novo/b_add_obj_custo_empenho\n"
                                                         "answer Ok O total do rateio custo ( 0,00 )\n"
                                                         "wait F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo\n"
                                                         "type F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo/DBEdit3 90,00\n"
                                                         "type F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo/DBEdit2 12731\n"
                                                         "click F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo/B_Grava\n"
                                                         "gone F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo\n"
                                                         "click F_Nota_Entrada_Detalhe_Item_Novo/b_add_obj_custo_empenho\n"
                                                         "answer Ok O total do rateio custo ( 90,00 )\n"
                                                         "wait F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo\n"
                                                         "type F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo/DBEdit2 12732\n"
                                                         "click F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo/B_Grava\n"
                                                         "gone F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo\n"
                                                         "click F_Nota_Entrada_Detalhe_Item_Novo/B_Grava\n"
                                                         "gone F_Nota_Entrada_Detalhe_Item_Novo\n"
                                                         "type F_Nota_Entrada_Detalhe_Novo/DBEdit7 150,00\n"
                                                         "click F_Nota_Entrada_Detalhe_Novo/B_Grava\n"
                                                         "gone F_Nota_Entrada_Detalhe_Novo\n"
                                                         "click F_Nota_Entrada_Novo/B_Sair\n")
                                              .arg(chave));
    const QVariant nota = banco->scalar(QStringLiteral("SELECT sequencial_nota_entrada FROM tulva_mat.nota_entrada WHERE nota_entrada = 127391"));
    const QString item = banco->scalar(QStringLiteral(
        "SELECT codigo_material || ':' || aplicacao_direta || ':' || round(valor_mercadoria, 2) FROM tulva_mat.item_entrada "
        "WHERE sequencial_nota_entrada = :n"), {{QStringLiteral("n"), nota}}).toString();
    const QString linhas = banco->scalar(QStringLiteral(
        "SELECT string_agg(codigo_material || ':' || codigo_almoxarifado || ':' || codigo_empenho || ':' || round(valor, 2), ',' "
        "ORDER BY id_objeto_custo_item_entrada) FROM tulva_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = :n"),
        {{QStringLiteral("n"), nota}}).toString();
    if (!nota.isNull()) {
        for (const char* sql : {"DELETE FROM tulva_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = :n",
                                "DELETE FROM tulva_mat.tributacao_entrada WHERE sequencial_nota_entrada = :n",
                                "DELETE FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = :n",
                                "DELETE FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = :n"})
            banco->execute(QString::fromLatin1(sql), {{QStringLiteral("n"), nota}});
    }
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();
    ASSERT_FALSE(nota.isNull()) << run.out.toStdString();
    EXPECT_EQ(item, QStringLiteral("12733:1:150.00")) << run.out.toStdString();
    EXPECT_EQ(linhas, QStringLiteral("12733:12702:12731:90.00,12733:12702:12732:60.00")) << run.out.toStdString();
}

// The purchase-order road: a new note of supplier 4081 in category 12701, its items tab shown,
// gets order "OC 13801" through the picker ("Adiciona" of the orders, the lookup of the family's
// pending orders, the row double-clicked, "&Grava" with the company generating the items): the
// link, the order's two pending items and the header's products and services as one unit.
TEST(NotasEntradaHost, ANewNoteLinksADeliveredOrderThroughThePickerAndGetsItsItems)
{
    auto banco = test::TestDatabase::instance().connect();
    test::PreparaRoteiroEntrada(*banco, true);
    test::SemeiaSeFaltar(*banco, "ordens_compra_nota",
                         QStringLiteral("SELECT count(*) FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 13801"));
    const QVariant gerar = banco->scalar(QStringLiteral("SELECT gerar_item_entrada FROM tulva.config_tulva"));
    banco->execute(QStringLiteral("UPDATE tulva.config_tulva SET gerar_item_entrada = 1"));
    const QString chave = ChaveDoFornecedor(138091);
    const test::HostRun run = RodaConsole(CabecalhoNovaNota(12701, 138091) +
                                          QStringLiteral("type F_Nota_Entrada_Detalhe_Novo/DBEdit_ChaveAcessoNFe %1\n"
                                                         "type F_Nota_Entrada_Detalhe_Novo/PageControl1 Itens\n"
                                                         "click F_Nota_Entrada_Detalhe_Novo/b_add_ordem\n"
                                                         "wait F_Nota_Entrada_Detalhe_Ordem_Novo\n"
                                                         "click F_Nota_Entrada_Detalhe_Ordem_Novo/b_pesquisa\n"
                                                         "wait F_PesquisaOrdemCompraNota\n"
                                                         "pick F_PesquisaOrdemCompraNota/DBGrid1 Documento=OC 13801\n"
                                                         "gone F_PesquisaOrdemCompraNota\n"
                                                         "click F_Nota_Entrada_Detalhe_Ordem_Novo/B_Grava\n"
                                                         "gone F_Nota_Entrada_Detalhe_Ordem_Novo\n"
                                                         "click F_Nota_Entrada_Detalhe_Novo/B_Grava\n"
                                                         "wait F_Consulta_Divergencia_Detalhe_Novo\n"
                                                         // The save lists the new note's divergences; leaving it is confirmed.
                                                         "close F_Consulta_Divergencia_Detalhe_Novo\n"
                                                         "answer Yes Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?\n"
                                                         "gone F_Nota_Entrada_Detalhe_Novo\n"
                                                         "click F_Nota_Entrada_Novo/B_Sair\n")
                                              .arg(chave));
    banco->execute(QStringLiteral("UPDATE tulva.config_tulva SET gerar_item_entrada = :g"), {{QStringLiteral("g"), gerar}});
    const QVariant nota = banco->scalar(QStringLiteral("SELECT sequencial_nota_entrada FROM tulva_mat.nota_entrada WHERE nota_entrada = 138091"));
    const QString ordens = banco->scalar(QStringLiteral(
        "SELECT string_agg(ano_ordem_compra || '/' || numero_ordem_compra, ',') FROM tulva_mat.ordem_compra_entregue "
        "WHERE sequencial_nota_entrada = :n"), {{QStringLiteral("n"), nota}}).toString();
    const QString itens = banco->scalar(QStringLiteral(
        "SELECT string_agg(codigo_material || ':' || round(quantidade, 4) || ':' || round(valor_total, 2), ',' "
        "ORDER BY sequencial_item_entrada) FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = :n"),
        {{QStringLiteral("n"), nota}}).toString();
    const QString totais = banco->scalar(QStringLiteral(
        "SELECT round(total_produtos, 2) || ':' || round(COALESCE(valor_servico, 0), 2) FROM tulva_mat.nota_entrada "
        "WHERE sequencial_nota_entrada = :n"), {{QStringLiteral("n"), nota}}).toString();
    if (!nota.isNull()) {
        for (const char* sql : {"DELETE FROM tulva_mat.ordem_compra_entregue WHERE sequencial_nota_entrada = :n",
                                "DELETE FROM tulva_mat.tributacao_entrada WHERE sequencial_nota_entrada = :n",
                                "DELETE FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = :n",
                                "DELETE FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = :n"})
            banco->execute(QString::fromLatin1(sql), {{QStringLiteral("n"), nota}});
    }
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();
    ASSERT_FALSE(nota.isNull()) << run.out.toStdString();
    EXPECT_EQ(ordens, QStringLiteral("2026/13801")) << run.out.toStdString();
    // The order's pending goods and service, each as much as is still to receive.
    EXPECT_EQ(itens, QStringLiteral("12701:5.0000:50.00,12702:1.0000:30.00")) << run.out.toStdString();
    EXPECT_EQ(totais, QStringLiteral("50.00:30.00")) << run.out.toStdString();
}

} // namespace
