// The import save through the newest window on real PostgreSQL (seed importacao_xml and the
// remembered mappings of category 9181): an NF-e saved whole, its header read back column by
// column, its document stored byte for byte, its supplier codes, conversions and remembered
// mappings, a second import of the category finding them; the checks before the unit writing
// nothing and those inside it rolled back with the wrapping, the unattended run raising where the
// window asks; a database error at the third item's IPI mapping leaving nothing; the caller's open
// transaction surviving a failed save; two connections saving one document: one note.
#include "SessaoImportacao.h"

#include "entry_notes/base/ChaveAcessoNotaEntrada.h"
#include "entry_notes/base/JanelasNotaEntrada.h"
#include "entry_notes/xml_import/MotorImportacao.h"
#include "entry_notes/xml_import/TF_Nota_Entrada_DE_PARA_Produtos.h"
#include "frame/FrameTestSupport.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "platform/Abort.h"
#include "platform/Uncaught.h"
#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/DBControls.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/XmlSchema.h"
#include "support/ErrosCapturados.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"
#include "DocumentoImportacao.h"
#include "LembradosImportacao.h"

#include <gtest/gtest.h>

#include <QDateEdit>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>

#include <atomic>
#include <thread>

using namespace tulva;
using namespace tulva::entry_notes::xml_import;
using namespace Qt::StringLiterals;

namespace {

const QString kChave = u"50261211222333000181550010000006011000006015"_s;

class GravacaoImportacao : public test::SessaoImportacao {
protected:
    static void SetUpTestSuite()
    {
        SessaoImportacao::SetUpTestSuite();
        // A database error on demand: the IPI mapping of De code "053" refused while the
        // transaction's setting asks for it (the application's role may not make triggers).
        auto admin = test::TestDatabase::instance().connectAdmin();
        admin->execute(uR"(CREATE OR REPLACE FUNCTION public.teste_recusa_ipi() RETURNS trigger LANGUAGE plpgsql AS
            $$BEGIN
                IF current_setting('tulva.teste_recusa_ipi', true) = '1' AND NEW.codigo_situacao_ipi_de = '053' THEN
                    RAISE EXCEPTION 'ipi recusado';
                END IF;
                RETURN NEW;
            END$$)"_s);
        admin->execute(u"CREATE OR REPLACE TRIGGER teste_recusa_ipi BEFORE INSERT OR UPDATE ON tulva_mat.depara_situacao_tributaria_ipi "
                       u"FOR EACH ROW EXECUTE FUNCTION public.teste_recusa_ipi()"_s);
    }
    static void TearDownTestSuite()
    {
        auto admin = test::TestDatabase::instance().connectAdmin();
        admin->execute(u"DROP TRIGGER IF EXISTS teste_recusa_ipi ON tulva_mat.depara_situacao_tributaria_ipi"_s);
        admin->execute(u"DROP FUNCTION IF EXISTS public.teste_recusa_ipi()"_s);
        SessaoImportacao::TearDownTestSuite();
    }
    void SetUp() override
    {
        AbreUnidade({kLembrados});
    }
    void TearDown() override
    {
        FechaUnidade();
    }

    // nfe400_mapeamento.xml loaded in the window, entry date 10/12/2026 and category 9181 typed,
    // its third item given material 91503 with ICMS "020" and IPI "053": ready to save.
    static void Prepara(JanelaImportacao& janela)
    {
        ImportacaoInterativa(janela.motor(), {91, u"NFE"_s, {}, u"MS"_s, 0}, Documento("nfe400_mapeamento.xml"), {},
                             [&](MotorImportacao&) { janela.show(); });
        test::MapeiaDocumento(janela);
    }

    // "&Importar" pressed: what reached the application's error display ("<abort>" for a silent
    // end), empty when the save went through.
    static QString Grava(JanelaImportacao& janela)
    {
        const test::ErrosCapturados erros;
        janela.B_Grava->click();
        return erros.ultimo();
    }

    static int Conta(const QString& sql) { return banco_->scalar(sql).toInt(); }
    // What the save writes, counted: notes of the key, supplier codes, mappings of the category.
    static QString Escrito()
    {
        return banco_->scalar(uR"(SELECT concat_ws(' ',
            (SELECT count(*) FROM tulva_mat.nota_entrada WHERE chave_acesso_nfe = '50261211222333000181550010000006011000006015'),
            (SELECT count(*) FROM tulva_mat.material_fornecedor WHERE codigo_fornecedor = 9111),
            (SELECT string_agg(codigo_natureza_operacao_de || '>' || codigo_natureza_operacao_para, ',' ORDER BY codigo_natureza_operacao_de)
               FROM tulva_mat.depara_natureza_operacao WHERE sequencial_categoria_entrada = 9181),
            (SELECT string_agg(codigo_st_de || '>' || codigo_st_para, ',' ORDER BY codigo_st_de)
               FROM tulva_mat.depara_situacao_tributaria WHERE sequencial_categoria_entrada = 9181),
            (SELECT string_agg(codigo_situacao_ipi_de || '>' || codigo_situacao_ipi_para, ',' ORDER BY codigo_situacao_ipi_de)
               FROM tulva_mat.depara_situacao_tributaria_ipi WHERE sequencial_categoria_entrada = 9181),
            (SELECT string_agg(codigo_st_pis_cofins_de || '>' || codigo_st_pis_cofins_para, ',' ORDER BY codigo_st_pis_cofins_de)
               FROM tulva_mat.depara_st_pis_cofins WHERE sequencial_categoria_entrada = 9181)))"_s)
            .toString();
    }

};

TEST_F(GravacaoImportacao, AnNfeSavedWholeItsHeaderColumnByColumnItsDocumentByteForByteAndWhatItRemembers)
{
    test::ScriptedUi ui;
    banco_->execute(u"UPDATE tulva_mat.conversao_unidade SET fator = 2 WHERE codigo_material = 91502"_s);
    const QString antes = Escrito();
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo janela(*banco_);
    Prepara(janela);
    MotorImportacao& m = janela.motor();
    EXPECT_EQ(Grava(janela).toStdString(), "");
    EXPECT_EQ(ui.texts(), QStringList{u"Documento 601 - Dados Importados com sucesso."_s})
        << "nothing asked (every title is the note's supplier); the result told";
    ASSERT_GT(m.ultimaNotaGravada, 0);

    const platform::Result r = banco_->exec(uR"(
        SELECT n.codigo_fornecedor, n.codigo_cliente, n.codigo_empresa, n.nota_entrada, n.serie, n.especie, n.data_emissao,
               n.data_entrada, n.despesas_acessorias, n.valor_total, n.descontos, n.total_produtos, n.senha IS NOT NULL AS senha,
               n.conferida, n.base_icms + n.aliquota_icms + n.valor_icms + n.isentos_icms + n.outras_icms + n.base_ipi + n.aliquota_ipi
               + n.isentos_ipi + n.outras_ipi AS zeros, n.valor_ipi, n.frete, n.situacao, n.valor_transferido,
               n.sequencial_categoria_entrada, n.usuario = tulva.usuario_banco() AS usuario, n.tipo_frete, n.peso_bruto, n.peso_liquido,
               n.especie_volumes, n.data_livro, n.substituicao_icms, n.origem, n.uf, n.complemento, n.valor_servico,
               n.impressao_base_icms, n.placa_veiculo, n.codigo_indice, n.necessita_ajuste_manual, n.chave_acesso_nfe, n.uf_placa,
               n.acerto_pessoa_juridica, n.valor_imposto_importacao, m.codigo AS modelo, n.sequencial_condicao_pagamento, n.importada,
               n.codigo_tipo_ligacao, n.codigo_grupo_tensao, n.origem_frete, n.destino_frete, n.id_modalidade_transporte,
               n.id_contrato, n.vencimento_parcela
          FROM tulva_mat.nota_entrada n
          LEFT JOIN tulva_fis.modelo_documento_efd m ON m.id_modelo_documento_efd = n.id_modelo_documento_efd
         WHERE n.sequencial_nota_entrada = :nota)"_s,
                                            {{u"nota"_s, m.ultimaNotaGravada}});
    ASSERT_EQ(r.rowCount(), 1);
    const QStringList esperado = {
        u"codigo_fornecedor=9111"_s, u"codigo_cliente="_s, u"codigo_empresa=91"_s, u"nota_entrada=601"_s, u"serie=1"_s,
        u"especie=NFe"_s, u"data_emissao=2026-12-10T00:00:00.000"_s, u"data_entrada=2026-12-10T00:00:00.000"_s,
        u"despesas_acessorias=5"_s, u"valor_total=3331.2"_s, u"descontos=10"_s, u"total_produtos=3180"_s,
        u"senha=true"_s, u"conferida=N"_s, u"zeros=0"_s, u"valor_ipi=62.5"_s, u"frete=25"_s, u"situacao=A"_s,
        u"valor_transferido=0"_s, u"sequencial_categoria_entrada=9181"_s, u"usuario=true"_s,
        u"tipo_frete=C"_s, // modFrete 0
        u"peso_bruto=2015.5"_s, u"peso_liquido=1980.375"_s, u"especie_volumes=FARDO"_s, u"data_livro=2026-12-10"_s,
        u"substituicao_icms=68.7"_s, u"origem=M"_s, u"uf=MS"_s, u"complemento=0"_s, u"valor_servico=0"_s,
        u"impressao_base_icms=0"_s, u"placa_veiculo=QAB1C23"_s, u"codigo_indice=1"_s, u"necessita_ajuste_manual=0"_s,
        u"chave_acesso_nfe="_s + kChave, // "NFe" taken off
        u"uf_placa=MS"_s, u"acerto_pessoa_juridica=0"_s, u"valor_imposto_importacao=0"_s, u"modelo=55"_s,
        u"sequencial_condicao_pagamento="_s, u"importada=1"_s, u"codigo_tipo_ligacao="_s, u"codigo_grupo_tensao="_s,
        u"origem_frete="_s, u"destino_frete="_s, u"id_modalidade_transporte="_s, u"id_contrato="_s, u"vencimento_parcela="_s};
    QStringList lido;
    for (int c = 0; c < r.columnCount(); ++c) {
        const QVariant v = r.value(0, c);
        lido << r.columnName(c) + u'='
                    + (v.isNull() ? QString()
                       : v.typeId() == QMetaType::QDateTime ? v.toDateTime().toString(Qt::ISODateWithMs)
                       : v.typeId() == QMetaType::QDate     ? v.toDate().toString(Qt::ISODate)
                       : v.typeId() == QMetaType::Bool      ? (v.toBool() ? u"true"_s : u"false"_s)
                                                            : v.toString());
    }
    EXPECT_EQ(lido, esperado);

    // The document as received, byte for byte.
    const QByteArray xml = Documento("nfe400_mapeamento.xml");
    EXPECT_EQ(banco_->scalar(u"SELECT arquivo_xml FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = :n"_s,
                             {{u"n"_s, m.ultimaNotaGravada}})
                  .toString()
                  .toUtf8(),
              xml);

    // The supplier's codes as digits: 91501's "12" and 91502's "7788" kept, 91503 given "9".
    EXPECT_EQ(banco_->scalar(u"SELECT string_agg(codigo_material || ':' || codigo_material_fornecedor, ',' ORDER BY codigo_material) "
                             u"FROM tulva_mat.material_fornecedor WHERE codigo_fornecedor = 9111"_s)
                  .toString(),
              u"91501:12,91502:7788,91503:9"_s);
    // The conversions take the factors of this import (the rows' factor read at the mapping).
    EXPECT_EQ(banco_->scalar(u"SELECT string_agg(codigo_material || ':' || unidade_medida_conversao || ':' || fator, ',' ORDER BY codigo_material) "
                             u"FROM tulva_mat.conversao_unidade WHERE codigo_material IN (91501, 91502, 91503)"_s)
                  .toString()
                  .toStdString(),
              "91501:KG:1,91502:KG:2,91503:UN:1");
    // The mappings: the third item's ICMS "020" added and its IPI 53 padded to "053"; item 2
    // without IPI updates the remembered "049" (099 before) to its own 002; PIS/COFINS by the De
    // codes 01 and 06 (the third item's 06 the last one visited).
    EXPECT_EQ(antes.toStdString(), "0 2 5101>1101,5102>1102 000>000,102>090 049>099,050>049 01>50,06>70");
    EXPECT_EQ(Escrito().toStdString(), "1 3 5101>1101,5102>1102 000>000,020>020,102>090 049>002,050>049,053>053 01>50,06>70");

    // A second import of the category finds the first one's mappings: its third row comes mapped.
    auto segundo = std::make_unique<MotorImportacao>(Geracao::V3, *banco_);
    ImportacaoInterativa(*segundo, {91, u"NFE"_s, {}, u"MS"_s, 0}, Documento("nfe400_mapeamento.xml"), {}, {});
    segundo->tela.edt_Data = u"10/12/2026"_s;
    segundo->tela.edt_CategoriaEntrada = u"9181"_s;
    segundo->buscaDeParaCategoria();
    segundo->RxMemoryData.setRecNo(3);
    EXPECT_EQ(segundo->RxMemoryData[u"ProdutoPara"_s].asString(), u"91503"_s);
    EXPECT_EQ(segundo->RxMemoryData[u"IcmsPara"_s].asString(), u"020"_s);
    EXPECT_EQ(segundo->RxMemoryData[u"IpiPara"_s].asString(), u"053"_s);

    // The same document again: the form's "&Importar" disabled once its note is committed; the
    // engine's save refused inside the unit by the stored note's key, nothing more written.
    const QString depois = Escrito();
    EXPECT_FALSE(janela.B_Grava->isEnabled());
    QString erro;
    try {
        janela.motor().B_GravaClick(janela.motor());
    } catch (const platform::Abort&) {
        erro = u"<abort>"_s;
    } catch (const std::exception& e) {
        erro = platform::MensagemDe(e);
    }
    EXPECT_TRUE(erro.startsWith(u"Erro ao importar nota 601 - Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema"_s))
        << erro.toStdString();
    EXPECT_EQ(Escrito(), depois);
}

// Two rows of one De code: the row visited last (the walk by material) gives the remembered code.
TEST_F(GravacaoImportacao, TheLastRowVisitedOfADeCodeIsRemembered)
{
    test::ScriptedUi ui;
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo janela(*banco_);
    Prepara(janela);
    MotorImportacao& m = janela.motor();
    m.RxMemoryData.setRecNo(3);
    m.aplicaPesquisa(u"CfopPara"_s, u"1102"_s);
    ASSERT_EQ(m.RxMemoryData[u"CfopPara"_s].asString(), u"1102"_s);
    EXPECT_EQ(Grava(janela).toStdString(), "");
    EXPECT_EQ(banco_->scalar(u"SELECT string_agg(codigo_natureza_operacao_de || '>' || codigo_natureza_operacao_para, ',' "
                             u"ORDER BY codigo_natureza_operacao_de) FROM tulva_mat.depara_natureza_operacao "
                             u"WHERE sequencial_categoria_entrada = 9181"_s)
                  .toString()
                  .toStdString(),
              "5101>1102,5102>1102")
        << "items 1 and 3 both 5101: item 3's 1102 over item 1's 1101";
}

// Each check refusing with its text: before the unit nothing is asked of the database's writes;
// inside it the refusal comes wrapped and what the unit wrote is undone. The caller's own open
// transaction (the test's, with a row of its own) survives every failure.
TEST_F(GravacaoImportacao, EachCheckRefusesWithItsTextAndAFailureLeavesTheDatabaseAndTheCallersTransaction)
{
    banco_->execute(u"INSERT INTO tulva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa) VALUES (91599, 91)"_s);
    const QString nr = u" - Operação não realizada! "_s;
    const QString w = u"Erro ao importar nota 601 - "_s;
    const struct {
        const char* caso;
        std::function<void(JanelaImportacao&, test::ScriptedUi&)> ajusta;
        QString texto;
        QStringList perguntas; // the window's boxes
    } casos[] = {
        {"no category", [](JanelaImportacao& j, auto&) { j.edt_CategoriaEntrada->clear(); },
         nr + u"Categoria de Entrada deve ser informada."_s, {}},
        {"entry tomorrow", [](JanelaImportacao& j, auto&) { j.edt_Data->setDate(QDate::currentDate().addDays(1)); },
         nr + u"Data Entrada não pode ser superior a data atual."_s, {}},
        {"a title of another supplier, No", [](JanelaImportacao& j, test::ScriptedUi& ui) {
             MotorImportacao& m = j.motor();
             m.RxMTitulos.last();
             m.RxMTitulos.edit();
             m.RxMTitulos[u"Fornecedor"_s].setValue(9114.0);
             m.RxMTitulos.post();
             m.RxMTitulos.first();
             ui.answer(QMessageBox::No);
         },
         u" - Operação não realizada!"_s,
         {u"O Fornecedor informado no Título a Pagar é diferente do Fornecedor da Nota de Entrada.\rDeseja realmente importar a nota, "
          "sendo o fornecedor do título diferente do fornecedor da nota?"_s}},
        {"a product missing", [](JanelaImportacao& j, auto&) {
             MotorImportacao& m = j.motor();
             m.RxMemoryData.setRecNo(3);
             m.RxMemoryData.edit();
             m.RxMemoryData[u"ProdutoPara"_s].clear();
             m.RxMemoryData.post();
         },
         w + u" - Existe campo Para do produto que deve ser informado."_s, {}},
        {"a direct-application item's distribution a cent short", [](JanelaImportacao& j, auto&) {
             MotorImportacao& m = j.motor();
             m.RxMemoryData.setRecNo(1);
             m.RxMemoryData.edit();
             m.RxMemoryData[u"AplicacaoDireta"_s].setValue(1);
             m.RxMemoryData.post();
             const double s = m.RxMemoryData[u"ProdutoValorLiquido"_s].asFloat() + m.RxMemoryData[u"ValorIcmsST"_s].asFloat();
             m.RxMDistribuicaoCusto.append();
             m.RxMDistribuicaoCusto[u"ProdutoPara"_s].setValue(u"91501"_s);
             m.RxMDistribuicaoCusto[u"Valor"_s].setValue(s - 0.01);
             m.RxMDistribuicaoCusto.post();
         },
         w + u" - Valor da Distribuição Financeira 106.99 não confere com os itens da nota. Item:91501 = 107"_s, {}},
        {"titles off the total", [](JanelaImportacao& j, auto&) {
             MotorImportacao& m = j.motor();
             m.RxMTitulos.first();
             m.RxMTitulos.edit();
             m.RxMTitulos[u"Valor"_s].setValue(1110.41);
             m.RxMTitulos.post();
         },
         w + u"Valor dos Títulos não confere com os itens da nota."_s, {}},
        {"an inactive entity", [](JanelaImportacao&, auto&) {
             banco_->execute(u"UPDATE tulva_ven.entidade SET ativa = 0 WHERE id_entidade = 9101"_s);
         },
         w + u" - Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades!"_s, {}},
        {"a unit without conversion", [](JanelaImportacao&, auto&) {
             banco_->execute(u"DELETE FROM tulva_mat.conversao_unidade WHERE codigo_material = 91503"_s);
         },
         w + u"Atenção! Para a conversão de unidade automática é necessário cadastrar o tipo de unidade UN ou informar manualmente "
             "um tipo de unidade já cadastrado."_s,
         {}},
        {"a database error at the third item's IPI mapping", [](JanelaImportacao&, auto&) {
             banco_->execute(u"SELECT set_config('tulva.teste_recusa_ipi', '1', true)"_s);
         },
         w + u"ipi recusado"_s, {}},
    };
    for (const auto& c : casos) {
        banco_->execute(u"SAVEPOINT caso"_s);
        const QString antes = Escrito();
        const qint64 notas = Conta(u"SELECT count(*) FROM tulva_mat.nota_entrada"_s);
        test::ScriptedUi ui;
        {
            TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo janela(*banco_);
            Prepara(janela);
            c.ajusta(janela, ui);
            const QString erro = Grava(janela);
            EXPECT_TRUE(erro.startsWith(c.texto)) << c.caso << ": " << erro.toStdString();
            EXPECT_EQ(ui.texts(), c.perguntas) << c.caso;
        }
        EXPECT_EQ(Escrito(), antes) << c.caso;
        EXPECT_EQ(Conta(u"SELECT count(*) FROM tulva_mat.nota_entrada"_s), notas) << c.caso;
        EXPECT_EQ(Conta(u"SELECT count(*) FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 91599"_s), 1)
            << c.caso << ": the caller's row stays";
        banco_->execute(u"ROLLBACK TO SAVEPOINT caso"_s);
    }
}

// The header's links: cattle orders (9331 picked twice, 9332 once) under category 9185; return
// reports of customer 9121 under the return categories 9187 (marks the report received) and 9188
// (prints return notes: no mark), report 9401 picked twice, 9403 a re-invoicing (operation "R")
// never tied; 9401's order 9411 paid by card ("CT"), 9402's order 9412 by slip.
const char* const kVinculos[] = {
    "UPDATE tulva.config_tulva SET inicio_nova_dev_financeira = '2026-12-01'",
    "INSERT INTO tulva_ven.entidade (id_entidade, nome, codigo_entidade, cpf_cnpj, uf) VALUES (9301, 'JOSE DO GADO', 9301, '52998224725', 'MS')",
    "INSERT INTO tulva_pec.pecuarista (id_pecuarista, id_entidade) VALUES (9311, 9301)",
    "INSERT INTO tulva_pec.propriedade_rural (sequencial_propriedade_rural, id_entidade, nome, descricao) "
    "VALUES (9321, 9301, 'BOA VISTA', 'FAZENDA BOA VISTA')",
    "INSERT INTO tulva_pec.ordem_compra_gado (id_ordem_compra_gado, valor_total, sequencial_propriedade_rural, data_emissao) VALUES "
    "(9331, 15000, 9321, '2026-12-01'), (9332, 8000.50, 9321, '2026-12-05')",
    "INSERT INTO tulva_mat.categoria_nota_entrada (numero, descricao, id_modelo_documento_efd, exige_ordem_compra_animais, devolucao, "
    "solicitar_boletim_ocorrencia, imprime_nota_devolucao) VALUES (9185, 'COMPRA DE GADO', 9155, 1, 0, 0, 0), "
    "(9187, 'DEVOLUCAO DE CLIENTE', 9155, 0, 1, 1, 0), (9188, 'DEVOLUCAO IMPRESSA', 9155, 0, 1, 1, 1)",
    "INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (9451, 'CARTAO', 'CT'), (9452, 'BOLETO', 'BL')",
    "INSERT INTO tulva_ven.pedido (sequencial_pedido, codigo_empresa, id_especie_cobranca) VALUES (9411, 91, 9451), (9412, 91, 9452)",
    "INSERT INTO tulva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, codigo_empresa, codigo_cliente, sequencial_pedido, "
    "data_boletim, operacao, recepcao_fisica, nota_entrada) VALUES "
    "(9401, 91, 9121, 9411, '2026-12-01 09:30', 'I', 1, 0), (9402, 91, 9121, 9412, '2026-12-02 10:00', 'P', 0, 0), "
    "(9403, 91, 9121, 9413, '2026-12-03 08:00', 'R', 0, 0)",
    "INSERT INTO tulva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev, sequencial_pedido, sequencial_item_pedido, "
    "sequencial_produto, quantidade) VALUES (9401, 9411, 94111, 501, 10), (9402, 9412, 94121, 501, 2), (9403, 9413, 94131, 501, 1)",
};

TEST_F(GravacaoImportacao, TheLinksEachOnceAReturnNoteWithItsCustomerAndTheCardSalesRule)
{
    for (const char* sql : kVinculos) banco_->execute(QString::fromUtf8(sql));
    test::ScriptedUi ui;
    const auto salva = [&](const QString& categoria, const std::function<void(MotorImportacao&)>& liga,
                           const std::function<void(JanelaImportacao&, double nota)>& confere) {
        banco_->execute(u"SAVEPOINT vinculo"_s);
        TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo janela(*banco_);
        Prepara(janela);
        janela.edt_CategoriaEntrada->setText(categoria);
        janela.edt_CategoriaEntradaExit();
        liga(janela.motor());
        EXPECT_TRUE(janela.isVisible());
        EXPECT_EQ(Grava(janela).toStdString(), "") << categoria.toStdString();
        EXPECT_FALSE(janela.isVisible()) << categoria.toStdString() << ": a saved note ends the form, without the console too";
        confere(janela, janela.motor().ultimaNotaGravada);
        banco_->execute(u"ROLLBACK TO SAVEPOINT vinculo"_s);
    };
    const auto texto = [&](const QString& sql, double nota) { return banco_->scalar(sql, {{u"n"_s, nota}}).toString(); };

    salva(u"9185"_s,
          [](MotorImportacao& m) {
              m.adicionaOcAnimais(9331);
              m.adicionaOcAnimais(9332);
              m.adicionaOcAnimais(9331);
              EXPECT_EQ(m.RxMemoryOcAnimais.recordCount(), 3);
          },
          [&](JanelaImportacao&, double nota) {
              EXPECT_EQ(texto(u"SELECT string_agg(id_ordem_compra_gado::text, ',' ORDER BY id_ordem_compra_gado) "
                              u"FROM tulva_mat.nota_entrada_ordem_compra_gado WHERE sequencial_nota_entrada = :n"_s, nota),
                        u"9331,9332"_s);
              EXPECT_EQ(texto(u"SELECT concat_ws('/', codigo_fornecedor, codigo_cliente) FROM tulva_mat.nota_entrada "
                              u"WHERE sequencial_nota_entrada = :n"_s, nota),
                        u"9111"_s);
          });

    const auto boletins = [](MotorImportacao& m) {
        ASSERT_TRUE(m.clienteBoletim());
        m.adicionaBoletim(9401);
        m.adicionaBoletim(9401);
        m.adicionaBoletim(9402);
        EXPECT_EQ(m.RxMemoryBO.recordCount(), 3);
        // A re-invoicing listed by hand (the lookup never offers it) is left alone by the tie.
        m.RxMemoryBO.append();
        m.RxMemoryBO[u"ID_BOLETIM_OCORRENCIA_DEV"_s].setValue(9403);
        m.RxMemoryBO.post();
    };
    const QString ligados = u"SELECT string_agg(id_boletim_ocorrencia_dev || ':' || coalesce(sequencial_nota_entrada = :n, false) || ':' "
                            u"|| nota_entrada, ',' ORDER BY id_boletim_ocorrencia_dev) FROM tulva_ven.boletim_ocorrencia_dev "
                            u"WHERE id_boletim_ocorrencia_dev IN (9401, 9402, 9403)"_s;
    salva(u"9187"_s, boletins, [&](JanelaImportacao& janela, double nota) {
        // A return note: the customer, no supplier.
        EXPECT_EQ(texto(u"SELECT concat_ws('/', coalesce(codigo_fornecedor, 0), codigo_cliente, regra_financeira_devolucao) "
                        u"FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = :n"_s, nota),
                  u"0/9121/R"_s)
            << "a report of an order paid by card: refund";
        EXPECT_EQ(texto(ligados, nota), u"9401:true:1,9402:true:1,9403:false:0"_s);
        EXPECT_EQ(janela.cxDB_RegraFinanceira->itemIndex(), 0);
        EXPECT_FALSE(janela.cxDB_RegraFinanceira->isEnabled());
    });
    salva(u"9188"_s,
          [&](MotorImportacao& m) {
              ASSERT_TRUE(m.clienteBoletim());
              m.adicionaBoletim(9402);
          },
          [&](JanelaImportacao& janela, double nota) {
              EXPECT_EQ(texto(u"SELECT concat_ws('/', coalesce(codigo_fornecedor, 0), codigo_cliente, "
                              u"coalesce(regra_financeira_devolucao, '-')) FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = :n"_s,
                              nota),
                        u"0/9121/-"_s)
                  << "no card sale: the rule untouched";
              EXPECT_EQ(texto(ligados, nota), u"9401:false:0,9402:true:0,9403:false:0"_s) << "a printed return note marks nothing";
              EXPECT_TRUE(janela.cxDB_RegraFinanceira->isEnabled());
          });
    EXPECT_EQ(ui.texts(), QStringList(3, u"Documento 601 - Dados Importados com sucesso."_s)) << "each save's result only";
}

TEST_F(GravacaoImportacao, ACteHeaderUnderAGoodsAndAServicesCategory)
{
    for (const char* sql : kCteTransportadora) banco_->execute(QString::fromUtf8(sql));
    test::ScriptedUi ui;
    for (const QString& categoria : {u"9181"_s, u"9189"_s}) {
        banco_->execute(u"SAVEPOINT cte"_s);
        TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo janela(*banco_);
        ImportacaoInterativa(janela.motor(), {91, u"CTE"_s, {}, u"MS"_s, 0}, Documento("cte400_icms00.xml"), {},
                             [&](MotorImportacao&) { janela.show(); });
        janela.edt_Data->setDate(QDate(2026, 12, 20));
        janela.edt_CategoriaEntrada->setText(categoria);
        janela.edt_CategoriaEntradaExit();
        MotorImportacao& m = janela.motor();
        EXPECT_EQ(Grava(janela).toStdString(), "") << categoria.toStdString();
        const platform::Result r = banco_->exec(uR"(
            SELECT n.codigo_fornecedor, n.nota_entrada, n.serie, n.especie, n.valor_total, n.total_produtos, n.valor_servico,
                   n.tipo_frete, n.chave_acesso_nfe, m.codigo AS modelo, c.descricao AS origem_frete, n.destino_frete, n.uf
              FROM tulva_mat.nota_entrada n
              LEFT JOIN tulva_fis.modelo_documento_efd m ON m.id_modelo_documento_efd = n.id_modelo_documento_efd
              LEFT JOIN tulva_fin.cidade c ON c.id_cidade = n.origem_frete
             WHERE n.sequencial_nota_entrada = :nota)"_s,
                                                {{u"nota"_s, m.ultimaNotaGravada}});
        ASSERT_EQ(r.rowCount(), 1) << categoria.toStdString();
        QStringList lido;
        for (int c = 0; c < r.columnCount(); ++c) lido << r.columnName(c) + u'=' + r.value(0, c).toString();
        const bool servico = categoria == u"9189"_s;
        EXPECT_EQ(lido, (QStringList{u"codigo_fornecedor=9113"_s, u"nota_entrada=704"_s, u"serie=1"_s, u"especie=CTe"_s,
                                     u"valor_total=2800"_s, u"total_produtos=0"_s,
                                     servico ? u"valor_servico=2800"_s : u"valor_servico=0"_s, u"tipo_frete=C"_s,
                                     u"chave_acesso_nfe=35261212345678000195570010000007041000007045"_s, u"modelo=57"_s,
                                     u"origem_frete=SAO PAULO"_s, u"destino_frete="_s, u"uf=SP"_s}))
            << categoria.toStdString();
        banco_->execute(u"ROLLBACK TO SAVEPOINT cte"_s);
    }
    EXPECT_EQ(ui.texts(), QStringList(2, u"Documento 704 - Dados Importados com sucesso."_s)) << "each save's result only";
}

// An NF-e of 60 KB (item 1 repeated) without freight (modFrete 9), valid against its package,
// stored byte for byte.
TEST_F(GravacaoImportacao, ALargeNfeIsStoredWhole)
{
    QByteArray xml = Documento("nfe400_mapeamento.xml");
    const int inicio = xml.indexOf("<det nItem=\"1\">");
    const int fim = xml.indexOf("<total>");
    const QByteArray item = xml.mid(inicio, xml.indexOf("</det>", inicio) + 6 - inicio);
    QByteArray itens;
    for (int n = 1; itens.size() < 60 * 1024; ++n) itens += QByteArray(item).replace("nItem=\"1\"", "nItem=\"" + QByteArray::number(n) + '"');
    xml = xml.left(inicio) + itens + xml.mid(fim);
    xml.replace("<modFrete>0</modFrete>", "<modFrete>9</modFrete>");
    ASSERT_GT(xml.size(), 60 * 1024);
    EXPECT_NO_THROW(platform::readSupplierDocument(xml, platform::SupplierDocumentKind::NFe)) << "valid against its package";
    test::ScriptedUi ui;
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo janela(*banco_);
    ImportacaoInterativa(janela.motor(), {91, u"NFE"_s, {}, u"MS"_s, 0}, xml, {}, [&](MotorImportacao&) { janela.show(); });
    janela.edt_Data->setDate(QDate(2026, 12, 10));
    janela.edt_CategoriaEntrada->setText(u"9181"_s);
    janela.edt_CategoriaEntradaExit();
    EXPECT_GT(janela.motor().RxMemoryData.recordCount(), 50);
    EXPECT_EQ(Grava(janela).toStdString(), "");
    EXPECT_EQ(banco_->scalar(u"SELECT arquivo_xml FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = :n"_s,
                             {{u"n"_s, janela.motor().ultimaNotaGravada}})
                  .toString()
                  .toUtf8(),
              xml);
    EXPECT_EQ(banco_->scalar(u"SELECT tipo_frete FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = :n"_s,
                             {{u"n"_s, janela.motor().ultimaNotaGravada}})
                  .toString(),
              u"F"_s)
        << "no freight by the issuer: F";
}

// Unattended, where the window asks the run raises the question's and the dialog's texts.
TEST_F(GravacaoImportacao, UnattendedTheSupplierQuestionAndTheReferencedDocumentRaise)
{
    test::ScriptedUi ui;
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo janela(*banco_);
    Prepara(janela);
    MotorImportacao& m = janela.motor();
    m.RxMTitulos.first();
    m.RxMTitulos.edit();
    m.RxMTitulos[u"Fornecedor"_s].setValue(9114.0);
    m.RxMTitulos.post();
    {
        EscopoImportacaoAutomatica escopo;
        EXPECT_EQ(Grava(janela), u" - Operação não realizada!"_s);
        // A CT-e's referenced document not stored: the dialog's text raised.
        m.RxMTitulos.edit();
        m.RxMTitulos[u"Fornecedor"_s].setValue(9111.0);
        m.RxMTitulos.post();
        m.TipoDocumentoImportado = u"CTe"_s;
        m.RxMemoryDocRelacionados.append();
        m.RxMemoryDocRelacionados[u"chaveacesso"_s].setValue(u"35261222333444000105550020000055021000055020"_s);
        m.RxMemoryDocRelacionados.post();
        EXPECT_EQ(Grava(janela),
                  u"Atenção! Não foi encontrada a Nota de Entrada correspondente a Nota informada em \"Documentos Referenciados\"!\r"
                  "Chave de acesso: 35261222333444000105550020000055021000055020\rÉ necessário fazer a entrada dessa nota primeiro."_s);
    }
    EXPECT_EQ(ui.texts(), QStringList{}) << "nothing shown unattended";
    // Interactively the dialog shows and the save ends silently.
    EXPECT_EQ(Grava(janela).toStdString(), "");
    ASSERT_EQ(ui.texts().size(), 1);
    EXPECT_TRUE(ui.texts().first().startsWith(u"Atenção! Não foi encontrada"_s));
    EXPECT_EQ(Conta(u"SELECT count(*) FROM tulva_mat.nota_entrada WHERE chave_acesso_nfe = '"_s + kChave + u"'"_s), 0);
}

// Another session saving the same document holds the key's lock; this save waits for it, then
// finds that session's note and is refused: one note of the key.
TEST_F(GravacaoImportacao, TwoConnectionsSavingOneDocumentStoreOneNote)
{
    test::ScriptedUi ui;
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo janela(*banco_);
    Prepara(janela);
    const int pid = banco_->scalar(u"SELECT pg_backend_pid()"_s).toInt();
    auto outra = test::SessaoPreparada(91);
    std::atomic<bool> travou{false}, esperou{false};
    std::string falha;
    std::thread sessao([&] {
        try {
            platform::Transaction unidade(*outra);
            entry_notes::TravaChaveAcesso(*outra, 91, kChave);
            outra->execute(u"INSERT INTO tulva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, data_entrada, "
                           u"chave_acesso_nfe, importada) VALUES (91598, 91, '601', '2026-12-10', :chave, 1)"_s,
                           {{u"chave"_s, kChave}});
            travou = true;
            // The unit ends once the window's session waits for the lock (a limit only against a hang).
            QElapsedTimer relogio;
            relogio.start();
            while (!esperou && relogio.elapsed() < 60000) {
                esperou = outra->scalar(u"SELECT count(*) FROM pg_locks WHERE pid = :p AND NOT granted"_s, {{u"p"_s, pid}}).toInt() > 0;
                if (!esperou) QThread::msleep(10);
            }
            unidade.commit();
        } catch (const std::exception& e) {
            falha = e.what();
        }
    });
    QElapsedTimer relogio;
    relogio.start();
    while (!travou && falha.empty() && relogio.elapsed() < 60000) QThread::msleep(10);
    const QString erro = Grava(janela);
    sessao.join();
    const int daChave = Conta(u"SELECT count(*) FROM tulva_mat.nota_entrada WHERE chave_acesso_nfe = '"_s + kChave + u"'"_s);
    // The other session's note is committed: removed here so the next tests find the seed as it was.
    outra->execute(u"DELETE FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 91598"_s);
    ASSERT_EQ(falha, "");
    EXPECT_TRUE(esperou) << "the save waited for the other session's lock";
    EXPECT_EQ(erro, u"Erro ao importar nota 601 - Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\r\n\r\n"
                    "Documento: 601\r\nData de Entrada: 10/12/2026"_s);
    EXPECT_EQ(daChave, 1);
}

// The category typed into its box without leaving it (a script typing and pressing "&Importar"):
// the save runs the category step first, as leaving the box would. A category not on file stops
// there; a known one maps the items, whose unmapped third row the save refuses, nothing written;
// once mapped, the note is stored with its three items, never without them.
TEST_F(GravacaoImportacao, ACategoryTypedWithoutLeavingItsBoxIsAppliedBeforeTheSave)
{
    test::ScriptedUi ui;
    const QString antes = Escrito();
    const auto itensGravados = [] {
        return Conta(u"SELECT count(*) FROM tulva_mat.item_entrada i JOIN tulva_mat.nota_entrada n USING (sequencial_nota_entrada) "
                     u"WHERE n.chave_acesso_nfe = '"_s + kChave + u"'"_s);
    };
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo janela(*banco_);
    ImportacaoInterativa(janela.motor(), {91, u"NFE"_s, {}, u"MS"_s, 0}, Documento("nfe400_mapeamento.xml"), {},
                         [&](MotorImportacao&) { janela.show(); });
    janela.edt_Data->setDate(QDate(2026, 12, 10));
    MotorImportacao& m = janela.motor();
    ASSERT_EQ(m.RxMemoryData.recordCount(), 0) << "no items before a category's step";

    const struct {
        const char* caso;
        QString categoria, texto, rotulo;
        int linhas;
    } casos[] = {
        {"a category not on file", u"9179"_s, u"Categoria de entrada não cadastrada"_s, {}, 0},
        {"a known category, its third item unmapped", u"9181"_s,
         u"Erro ao importar nota 601 -  - Existe campo Para do produto que deve ser informado."_s, u"COMPRA DE INSUMOS"_s, 3},
    };
    for (const auto& c : casos) {
        janela.edt_CategoriaEntrada->setText(c.categoria);
        EXPECT_EQ(Grava(janela).toStdString(), c.texto.toStdString()) << c.caso;
        EXPECT_EQ(m.RxMemoryData.recordCount(), c.linhas) << c.caso;
        EXPECT_EQ(janela.lblCategoria->text(), c.rotulo) << c.caso;
        EXPECT_EQ(Escrito(), antes) << c.caso;
        EXPECT_EQ(Conta(u"SELECT count(*) FROM tulva_mat.nota_entrada WHERE chave_acesso_nfe = '"_s + kChave + u"'"_s), 0) << c.caso;
    }

    // The unmapped row (the refused save left the rows sorted by material, it first) given its
    // material and situations: the step does not run again (the rows keep what was given them)
    // and the note is stored with the document's three items.
    m.RxMemoryData.first();
    ASSERT_EQ(m.RxMemoryData[u"ProdutoPara"_s].asString(), QString());
    m.aplicaProduto(u"91503"_s);
    m.RxMemoryData.post();
    m.aplicaPesquisa(u"IcmsPara"_s, u"020"_s);
    m.aplicaPesquisa(u"IpiPara"_s, u"053"_s);
    EXPECT_EQ(Grava(janela).toStdString(), "");
    EXPECT_EQ(itensGravados(), 3);
}

// A grid short of the document's items (the category step's mapping stopped by a failure part
// way): refused before anything is written, the focus on the category.
TEST_F(GravacaoImportacao, AGridShortOfTheDocumentsItemsIsRefused)
{
    test::ScriptedUi ui;
    const QString antes = Escrito();
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo janela(*banco_);
    Prepara(janela);
    MotorImportacao& m = janela.motor();
    m.RxMemoryData.setRecNo(2);
    m.RxMemoryData.remove();
    EXPECT_EQ(Grava(janela).toStdString(),
              " - Operação não realizada! A grade de itens tem 2 de 3 itens do documento: informe a Categoria de Entrada e confira os itens.");
    EXPECT_EQ(Escrito(), antes);
    EXPECT_EQ(Conta(u"SELECT count(*) FROM tulva_mat.nota_entrada WHERE chave_acesso_nfe = '"_s + kChave + u"'"_s), 0);
}

} // namespace
