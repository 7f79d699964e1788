// The import save through the two older windows on real PostgreSQL (seed importacao_xml and the
// remembered mappings of category 9181): what their save does otherwise than the newest one's
// (the header's totals, cities, links and key; the merge; the conversions; the refusals in their
// boxes and wrappings), the unit and stock-room checks of each form, and the utility-bill header
// of the models 06, 28 and 29 (through the header insert, and a model-06 NF-e 2.00 through the
// oldest window).
#include "SessaoImportacao.h"

#include "entry_notes/xml_import/GravacaoImportacao.h"
#include "entry_notes/xml_import/MotorImportacao.h"
#include "entry_notes/xml_import/TF_Dados_XML_Novo.h"
#include "entry_notes/xml_import/TF_Nota_Entrada_DE_PARA_Produtos.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/Uncaught.h"
#include "platform/DBControls.h"
#include "support/ErrosCapturados.h"
#include "support/ScriptedUi.h"
#include "DocumentoImportacao.h"
#include "LembradosImportacao.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

using namespace tulva;
using namespace tulva::entry_notes::xml_import;
using namespace Qt::StringLiterals;

namespace {

class GravacaoGeracoes : public test::SessaoImportacao {
protected:
    void SetUp() override
    {
        AbreUnidade({kLembrados});
    }
    void TearDown() override
    {
        FechaUnidade();
    }

    // The older window of the generation over its document (nfe310.xml for the middle form,
    // nfe200.xml for the oldest), entry date 10/12/2026 and category 9181 typed and mapped, its
    // items given materials 91501 and 91503 and the second one's CFOP, ICMS and IPI: ready to save.
    static std::unique_ptr<JanelaImportacao> Prepara(Geracao g)
    {
        std::unique_ptr<JanelaImportacao> j;
        if (g == Geracao::V2) j = std::make_unique<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(*banco_);
        else j = std::make_unique<TF_Nota_Entrada_DE_PARA_Produtos>(*banco_);
        ImportacaoInterativa(j->motor(), {91, u"NFE"_s, {}, u"MS"_s, 0}, Documento(g == Geracao::V2 ? "nfe310.xml" : "nfe200.xml"), {},
                             [&](MotorImportacao&) { j->show(); });
        j->edt_Data->setDate(QDate(2026, 12, 10));
        j->edt_CategoriaEntrada->setText(u"9181"_s);
        MotorImportacao& m = j->motor();
        // Leaving the box: the category step maps the items.
        j->edt_CategoriaEntrada->onExit(*j->edt_CategoriaEntrada);
        EXPECT_EQ(m.RxMemoryData.recordCount(), 2);
        test::CompletaItensNfeAntiga(m);
        return j;
    }

    // The save button pressed: what reached the application's error display, empty when the save
    // went through or stopped silently.
    static QString Grava(JanelaImportacao& janela)
    {
        const test::ErrosCapturados erros;
        janela.B_Grava->click();
        return erros.ultimo();
    }

    static int Conta(const QString& sql) { return banco_->scalar(sql).toInt(); }
    // A row read back as "column=value" texts.
    static QStringList Linha(const QString& sql, double nota)
    {
        const platform::Result r = banco_->exec(sql, {{u"nota"_s, nota}});
        QStringList lido;
        if (r.rowCount() != 1) return {u"rows=%1"_s.arg(r.rowCount())};
        for (int c = 0; c < r.columnCount(); ++c) lido << r.columnName(c) + u'=' + r.value(0, c).toString();
        return lido;
    }
};

const QString kCabecalho = uR"(
    SELECT n.codigo_fornecedor, n.nota_entrada, n.especie, n.valor_total, n.total_produtos, n.valor_servico, n.tipo_frete,
           n.chave_acesso_nfe, c.descricao AS origem_frete, n.id_modalidade_transporte, n.id_contrato, n.vencimento_parcela,
           n.arquivo_xml IS NOT NULL AS xml
      FROM tulva_mat.nota_entrada n
      LEFT JOIN tulva_fin.cidade c ON c.id_cidade = n.origem_frete
     WHERE n.sequencial_nota_entrada = :nota)"_s;

// The carrier, the CT-e's freight parameter and CFOP of category 9181, and the start city.
const char* const kCte[] = {
    "INSERT INTO tulva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf) VALUES "
    "(9113, 9103, 'TRANSPORTES PAULISTAS LTDA', '12345678000195', 'SP')",
    "INSERT INTO tulva_mat.parametro_import_xml_cte (sequencial_categoria_entrada, material_descricao_de, codigo_material, unidade_medida, "
    "cst_icms, aliquota_icms, cst_ipi, aliquota_ipi, cst_pis_cofins, aliquota_pis, aliquota_cofins) VALUES "
    "(9181, 'frete', 91509, 'UN', '090', 12, '049', 0, '70', 1.65, 7.6)",
    "INSERT INTO tulva_mat.depara_natureza_operacao (sequencial_categoria_entrada, codigo_natureza_operacao_de, codigo_natureza_operacao_para) "
    "VALUES (9181, '6353', '2353')",
    "INSERT INTO tulva_fin.cidade (codigo_cidade, descricao, uf, id_cidade, codigo, codigo_municipio_ibge) VALUES "
    "(9561, 'SAO PAULO', 'SP', 9561, 9561, 3550308)",
};

// A freight row of a CT-e given the freight material and its situations.
void CompletaFrete(MotorImportacao& m)
{
    for (int r = 1; r <= m.RxMemoryData.recordCount(); ++r) {
        m.RxMemoryData.setRecNo(r);
        m.aplicaProduto(u"91509"_s);
        m.RxMemoryData.post();
        m.aplicaPesquisa(u"IcmsPara"_s, u"090"_s);
        m.aplicaPesquisa(u"IpiPara"_s, u"049"_s);
        m.aplicaPesquisa(u"CofinsPara"_s, u"70"_s);
        if (m.RxMemoryData[u"QuantidadeConvertida"_s].isNull()) {
            m.RxMemoryData.edit();
            m.RxMemoryData[u"QuantidadeConvertida"_s].setValue(1.0);
            m.RxMemoryData.post();
        }
    }
}

// The boxes shown, each as caption, icon and text.
QStringList Caixas(const test::ScriptedUi& ui)
{
    QStringList out;
    for (const platform::MessageRequest& r : ui.messages())
        out << r.caption + u'|'
                   + (r.icon == QMessageBox::Information ? u"i"_s
                      : r.icon == QMessageBox::Warning   ? u"w"_s
                      : r.icon == QMessageBox::Critical  ? u"c"_s
                                                         : u"?"_s)
                   + u"| "_s + r.text;
    return out;
}

// Each older window saves its NF-e and its CT-e under the goods category 9181: the products'
// total and the service value by the document's kind (a CT-e's service value although the
// category is no services one), the start city only in the middle form, no transport modality,
// contract or instalment, the document stored, the note's key not handed to the detail window.
// A unit of the document with no conversion of its material is added with the row's factor.
TEST_F(GravacaoGeracoes, EachOlderWindowSavesItsHeaderByTheDocumentsKind)
{
    for (const char* sql : kCte) banco_->execute(QString::fromUtf8(sql));
    test::ScriptedUi ui;
    const QString nfe = u"especie=NFe valor_total=838.92 total_produtos=800 valor_servico=0 tipo_frete=C chave_acesso_nfe=%1 "
                        "origem_frete= id_modalidade_transporte= id_contrato= vencimento_parcela= xml=true"_s;
    const QString cte = u"especie=CTe valor_total=2800 total_produtos=0 valor_servico=2800 tipo_frete=C chave_acesso_nfe=%1 "
                        "origem_frete=%2 id_modalidade_transporte= id_contrato= vencimento_parcela= xml=true"_s;
    const struct {
        Geracao geracao;
        const char* arquivo;
        QString cabecalho;
    } casos[] = {
        {Geracao::V2, "nfe310.xml", u"codigo_fornecedor=9111 nota_entrada=310 "_s + nfe.arg(u"50160511222333000181550010000003101000003108"_s)},
        {Geracao::V1, "nfe200.xml", u"codigo_fornecedor=9111 nota_entrada=200 "_s + nfe.arg(u"50120311222333000181550010000002001000002008"_s)},
        {Geracao::V2, "cte200.xml",
         u"codigo_fornecedor=9113 nota_entrada=200 "_s + cte.arg(u"35140212345678000195570010000002001000002000"_s, u"SAO PAULO"_s)},
        {Geracao::V1, "cte104.xml", u"codigo_fornecedor=9113 nota_entrada=104 "_s + cte.arg(u"35110812345678000195570010000001041000001046"_s, QString())},
    };
    for (const auto& c : casos) {
        const std::string caso = std::string(c.arquivo);
        banco_->execute(u"SAVEPOINT caso"_s);
        const bool ehCte = QByteArray(c.arquivo).startsWith("cte");
        std::unique_ptr<JanelaImportacao> j;
        if (ehCte) {
            j = c.geracao == Geracao::V2 ? std::unique_ptr<JanelaImportacao>(new TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(*banco_))
                                         : std::unique_ptr<JanelaImportacao>(new TF_Nota_Entrada_DE_PARA_Produtos(*banco_));
            ImportacaoInterativa(j->motor(), {91, u"CTE"_s, {}, u"MS"_s, 0}, Documento(c.arquivo), {}, [&](MotorImportacao&) { j->show(); });
            j->edt_Data->setDate(QDate(2026, 12, 10));
            j->edt_CategoriaEntrada->setText(u"9181"_s);
            // Leaving the box: the category step maps the items.
            j->edt_CategoriaEntrada->onExit(*j->edt_CategoriaEntrada);
            ASSERT_EQ(j->motor().RxMemoryData.recordCount(), 3) << caso << ": a row per price component";
            CompletaFrete(j->motor());
        } else {
            j = Prepara(c.geracao);
        }
        MotorImportacao& m = j->motor();
        banco_->execute(u"DELETE FROM tulva_mat.conversao_unidade WHERE codigo_material = 91503"_s);
        if (!ehCte && c.geracao == Geracao::V1) {
            // Without a conversion the oldest form's row has no unit: the user types one.
            m.RxMemoryData.setRecNo(2);
            m.RxMemoryData.edit();
            m.RxMemoryData[u"UnidadeMedida"_s].setValue(u"cx"_s);
            m.RxMemoryData.post();
        }
        bool entregue = false;
        m.entregaNotaImportacao = [&](double) { entregue = true; };
        const qsizetype antes = Caixas(ui).size();
        EXPECT_EQ(Grava(*j).toStdString(), "") << caso;
        // Only the form's result: the middle form's with the document's number.
        const QString resultado = c.geracao == Geracao::V2 ? u"Informação|i| Documento "_s + m.cabecalho().NumeroNota + u" - Dados Importados com sucesso."_s
                                                           : u"Informação|i| Dados Importados com sucesso."_s;
        EXPECT_EQ(Caixas(ui).mid(antes), QStringList{resultado}) << caso;
        ASSERT_GT(m.ultimaNotaGravada, 0) << caso;
        EXPECT_EQ(Linha(kCabecalho, m.ultimaNotaGravada).join(u' ').toStdString(), c.cabecalho.toStdString()) << caso;
        EXPECT_FALSE(entregue) << caso << ": the older forms hand no key to the detail window";
        if (!ehCte) {
            // Item 2's unit (the document's KG; in the oldest form "cx" as typed) has no conversion of
            // material 91503: added as it stands with the row's factor, not the default unit.
            EXPECT_EQ(banco_->scalar(u"SELECT string_agg(codigo_material || ':' || unidade_medida_conversao || ':' || coalesce(fator::text, '-') || ':' || "
                                     u"coalesce(unidade_default, -1), ',' ORDER BY codigo_material, unidade_medida_conversao) "
                                     u"FROM tulva_mat.conversao_unidade WHERE codigo_material IN (91501, 91503)"_s)
                          .toString()
                          .toStdString(),
                      c.geracao == Geracao::V2 ? "91501:KG:1:0,91503:KG:1:0" : "91501:KG:1:0,91503:cx:-:0")
                << caso;
            EXPECT_EQ(banco_->scalar(u"SELECT codigo_natureza_operacao_para FROM tulva_mat.depara_natureza_operacao "
                                     u"WHERE sequencial_categoria_entrada = 9181 AND codigo_natureza_operacao_de = '5401'"_s)
                          .toString(),
                      u"1102"_s)
                << caso;
            // The merged items: one per material, the ST value summed, no withheld-ST format.
            ASSERT_EQ(m.RxMemoryDataAux.recordCount(), 2) << caso;
            m.RxMemoryDataAux.setRecNo(2);
            EXPECT_EQ(m.RxMemoryDataAux[u"ValorIcmsST"_s].asFloat(), 21.42) << caso;
            const platform::Field* formato = m.RxMemoryDataAux.findField(u"FORMATO_ICMS_ST_RETIDO"_s);
            EXPECT_TRUE(!formato || formato->isNull()) << caso;
        }
        banco_->execute(u"ROLLBACK TO SAVEPOINT caso"_s);
    }
}

// The older windows' refusals: in their boxes (captions, icons, the document prefix of the middle
// form only), the save stopped; inside the unit the middle form reports "Importação não
// realizada!" with the abort's text, the oldest nothing more. Each leaves the database as it was,
// and the caller's own open transaction survives. Unattended, the box's text is raised.
TEST_F(GravacaoGeracoes, TheOlderWindowsRefusalsInTheirBoxesLeaveTheDatabase)
{
    banco_->execute(u"INSERT INTO tulva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa) VALUES (91599, 91)"_s);
    const QString abortada = u"Importação não realizada!\r\rOperação abortada"_s;
    const auto edita = [](MotorImportacao& m, int linha, const char* campo, const QVariant& valor) {
        m.RxMemoryData.setRecNo(linha);
        m.RxMemoryData.edit();
        m.RxMemoryData[QString::fromLatin1(campo)].setValue(valor);
        m.RxMemoryData.post();
    };
    const auto titulo = [](MotorImportacao& m, double valor) {
        m.RxMTitulos.append();
        m.RxMTitulos[u"Valor"_s].setValue(valor);
        m.RxMTitulos.post();
    };
    const auto semIcmsESemCfop = [&](JanelaImportacao& j) {
        MotorImportacao& m = j.motor();
        edita(m, 1, "IcmsPara", QVariant());  // material 91501, first in the walk
        edita(m, 2, "CfopPara", QVariant());  // material 91503
    };
    const auto inativa = [](JanelaImportacao&) { banco_->execute(u"UPDATE tulva_ven.entidade SET ativa = 0 WHERE id_entidade = 9101"_s); };
    const QString inativo = u"|c| Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "_s;
    const QString quantidade = u"Atenção! Existem itens sem quantidade informada!\r\nPara gravar o item é necessário que a quantidade "
                               "esteja preenchida! Por Favor Verifique os itens!"_s;
    const struct {
        const char* caso;
        Geracao geracao;
        std::function<void(JanelaImportacao&)> ajusta;
        QStringList caixas;
        QString erro;
        bool desacompanhada = false;
    } casos[] = {
        {"V2 no entry date", Geracao::V2, [](JanelaImportacao& j) { j.edt_Data->setDate(j.edt_Data->minimumDate()); },
         {u".:: Informação ::.|i|  - Operação não realizada! Data Entrada deve ser informada"_s}, {}},
        {"V1 no entry date", Geracao::V1, [](JanelaImportacao& j) { j.edt_Data->setDate(j.edt_Data->minimumDate()); },
         {u".:: Informação ::.|i| Operação não realizada! Data Entrada deve ser informada"_s}, {}},
        {"V2 unattended, no entry date", Geracao::V2, [](JanelaImportacao& j) { j.edt_Data->setDate(j.edt_Data->minimumDate()); },
         {}, u" - Operação não realizada! Data Entrada deve ser informada"_s, true},
        {"V2 row by row: the first material's ICMS", Geracao::V2, semIcmsESemCfop,
         {u"Informação|i|  - Existe campo Para do ICMS que deve ser informado."_s}, abortada},
        {"V1 column by column: a CFOP first", Geracao::V1, semIcmsESemCfop,
         {u"Informação|i| Existe campo Para do CFOP que deve ser informado."_s}, {}},
        {"V1 the empty product's caption", Geracao::V1, [&](JanelaImportacao& j) { edita(j.motor(), 2, "ProdutoPara", QVariant()); },
         {u"informação|i| Existe campo Para do produto que deve ser informado."_s}, {}},
        {"V2 a CFOP of three digits", Geracao::V2, [&](JanelaImportacao& j) {
             MotorImportacao& m = j.motor();
             m.Confere = false;
             edita(m, 2, "CfopPara", u"110"_s);
             m.Confere = true;
         },
         {u"|w|  - O Campo CFOP Para 110 não pode ser menor que 4 dígitos."_s}, abortada},
        {"V2 titles a whole unit off the total", Geracao::V2, [&](JanelaImportacao& j) { titulo(j.motor(), 838.40); },
         {u"Informação|i|  - Valor dos Títulos não confere com os itens da nota."_s}, abortada},
        {"V1 titles of the total against the items", Geracao::V1, [&](JanelaImportacao& j) { titulo(j.motor(), 838.92); },
         {u"Informação|i| Valor dos Títulos não confere com os itens da nota."_s}, {}},
        {"V2 an item without quantity", Geracao::V2, [&](JanelaImportacao& j) { edita(j.motor(), 1, "QuantidadeConvertida", 0.0); },
         {u"Informação|i|  - "_s + quantidade}, abortada},
        {"V1 an item without quantity", Geracao::V1, [&](JanelaImportacao& j) { edita(j.motor(), 1, "QuantidadeConvertida", 0.0); },
         {u"Informação|i| "_s + quantidade}, {}},
        {"V2 an inactive entity", Geracao::V2, inativa, {inativo}, abortada},
        {"V1 an inactive entity", Geracao::V1, inativa, {inativo}, {}},
        {"V2 a stored note of the key", Geracao::V2, [](JanelaImportacao&) {
             banco_->execute(u"UPDATE tulva_mat.nota_entrada SET chave_acesso_nfe = '50160511222333000181550010000003101000003108' "
                             u"WHERE sequencial_nota_entrada = 91599"_s);
         },
         {}, u"Importação não realizada!\r\rUma nota de entrada com esta chave de acesso já existe cadastrada no sistema"_s},
    };
    for (const auto& c : casos) {
        banco_->execute(u"SAVEPOINT caso"_s);
        const qint64 notas = Conta(u"SELECT count(*) FROM tulva_mat.nota_entrada"_s);
        const qint64 codigos = Conta(u"SELECT count(*) FROM tulva_mat.material_fornecedor"_s);
        const qint64 conversoes = Conta(u"SELECT count(*) FROM tulva_mat.conversao_unidade"_s);
        test::ScriptedUi ui;
        {
            auto j = Prepara(c.geracao);
            c.ajusta(*j);
            std::optional<EscopoImportacaoAutomatica> escopo;
            if (c.desacompanhada) escopo.emplace();
            const QString erro = Grava(*j);
            EXPECT_TRUE(c.erro.isEmpty() ? erro.isEmpty() : erro.startsWith(c.erro)) << c.caso << ": " << erro.toStdString();
            EXPECT_EQ(Caixas(ui), c.caixas) << c.caso;
            EXPECT_EQ(j->motor().ultimaNotaGravada, 0) << c.caso;
        }
        EXPECT_EQ(Conta(u"SELECT count(*) FROM tulva_mat.nota_entrada"_s), notas) << c.caso;
        EXPECT_EQ(Conta(u"SELECT count(*) FROM tulva_mat.material_fornecedor"_s), codigos) << c.caso;
        EXPECT_EQ(Conta(u"SELECT count(*) FROM tulva_mat.conversao_unidade"_s), conversoes) << c.caso;
        EXPECT_EQ(Conta(u"SELECT count(*) FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 91599"_s), 1)
            << c.caso << ": the caller's row stays";
        banco_->execute(u"ROLLBACK TO SAVEPOINT caso"_s);
    }
}

// The middle form compares the titles with the total in whole units: 839.10 against 838.92 passes.
TEST_F(GravacaoGeracoes, TheMiddleFormsTitlesInWholeUnits)
{
    test::ScriptedUi ui;
    auto j = Prepara(Geracao::V2);
    MotorImportacao& m = j->motor();
    m.RxMTitulos.append();
    m.RxMTitulos[u"Fornecedor"_s].setValue(9111.0); // a whole title row: the save writes it
    m.RxMTitulos[u"DataVencimento"_s].setValue(QDate(2027, 1, 10));
    m.RxMTitulos[u"Valor"_s].setValue(839.10);
    m.RxMTitulos.post();
    EXPECT_EQ(Grava(*j).toStdString(), "");
    EXPECT_EQ(Caixas(ui), QStringList{u"Informação|i| Documento 310 - Dados Importados com sucesso."_s});
    EXPECT_GT(m.ultimaNotaGravada, 0);
}

// A utility bill's header (models 06, 28 and 29: no reader of the import yields them, so the
// header insert is given an NF-e's header with the model changed) carries the company's materials
// parameters read by the load; any other model leaves them Null, an unknown one the model id 0.
// The discount of the document read as a number, empty as 0.
TEST_F(GravacaoGeracoes, AUtilityBillsHeaderCarriesTheMaterialsParameters)
{
    banco_->execute(u"INSERT INTO tulva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, eletronico) VALUES "
                    u"(9106, '06', 'NOTA FISCAL DE ENERGIA ELETRICA', 0), (9128, '28', 'NOTA FISCAL DE GAS', 0), "
                    u"(9129, '29', 'NOTA FISCAL DE AGUA', 0)"_s);
    MotorImportacao m(Geracao::V3, *banco_);
    ImportacaoInterativa(m, {91, u"NFE"_s, {}, u"MS"_s, 0}, Documento("nfe400_mapeamento.xml"), {}, {});
    ASSERT_TRUE(m.Q_ParametrosMateriais.active());
    ASSERT_FALSE(m.Q_ParametrosMateriais.isEmpty());
    const struct {
        const char* modelo;
        const char* lido;
    } casos[] = {
        {"06", "especie=NF modelo=06 id=9106 codigo_tipo_ligacao=3 codigo_grupo_tensao=A4"},
        {"28", "especie=NF modelo=28 id=9128 codigo_tipo_ligacao=3 codigo_grupo_tensao=A4"},
        {"29", "especie=NF modelo=29 id=9129 codigo_tipo_ligacao=3 codigo_grupo_tensao=A4"},
        {"55", "especie=NFe modelo=55 id=9155 codigo_tipo_ligacao= codigo_grupo_tensao="},
        {"07", "especie=NF modelo= id=0 codigo_tipo_ligacao= codigo_grupo_tensao="},
    };
    m.Q_ParametrosMateriais.first();
    const auto valores = [&](const QString& chave) {
        ValoresCabecalho v;
        v.nota = banco_->scalar(u"SELECT nextval('tulva_mat.sq_nota_entrada')"_s).toDouble();
        v.fornecedor = 9111;
        v.empresa = 91;
        v.categoria = 9181;
        v.emissao = v.entrada = QDate(2026, 12, 10);
        v.usuario = u"teste"_s;
        v.uf = u"MS"_s;
        v.chave = chave;
        v.tipoLigacao = m.Q_ParametrosMateriais[u"codigo_tipo_ligacao"_s].value();
        v.grupoTensao = m.Q_ParametrosMateriais[u"codigo_grupo_tensao"_s].value();
        return v;
    };
    for (const auto& c : casos) {
        CabecalhoDocumento cabecalho = m.cabecalho();
        cabecalho.Especie = QString::fromLatin1(c.modelo);
        const ValoresCabecalho v = valores(u"modelo "_s + QString::fromLatin1(c.modelo));
        insereCabecalhoNota(*banco_, cabecalho, v);
        EXPECT_EQ(Linha(uR"(SELECT n.especie, d.codigo AS modelo, n.id_modelo_documento_efd AS id, n.codigo_tipo_ligacao, n.codigo_grupo_tensao
                              FROM tulva_mat.nota_entrada n
                              LEFT JOIN tulva_fis.modelo_documento_efd d ON d.id_modelo_documento_efd = n.id_modelo_documento_efd
                             WHERE n.sequencial_nota_entrada = :nota)"_s,
                        v.nota)
                      .join(u' ')
                      .toStdString(),
                  c.lido)
            << c.modelo;
    }
    // The document's amounts read as numbers: an empty discount is 0, 12.5 with a point 12.5.
    for (const auto& [texto, lido] : {std::pair{"", "descontos=0"}, {"12.5", "descontos=12.5"}}) {
        CabecalhoDocumento cabecalho = m.cabecalho();
        cabecalho.Descontos = QString::fromLatin1(texto);
        const ValoresCabecalho v = valores(u"desconto "_s + QString::fromLatin1(texto));
        insereCabecalhoNota(*banco_, cabecalho, v);
        EXPECT_EQ(Linha(u"SELECT descontos FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = :nota"_s, v.nota).join(u' ').toStdString(),
                  lido);
    }
}

// The same through the real reading path: the oldest layout (NF-e 2.00) is checked by its Id, not
// by a package, so a document of model 06 reaches the save of the oldest window.
TEST_F(GravacaoGeracoes, AModel06DocumentSavedThroughTheOldestWindow)
{
    banco_->execute(u"INSERT INTO tulva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, eletronico) VALUES "
                    u"(9106, '06', 'NOTA FISCAL DE ENERGIA ELETRICA', 0)"_s);
    test::ScriptedUi ui;
    TF_Nota_Entrada_DE_PARA_Produtos janela(*banco_);
    QByteArray xml = Documento("nfe200.xml");
    ASSERT_TRUE(xml.contains("<mod>55</mod>"));
    xml.replace("<mod>55</mod>", "<mod>06</mod>");
    ImportacaoInterativa(janela.motor(), {91, u"NFE"_s, {}, u"MS"_s, 0}, xml, {}, [&](MotorImportacao&) { janela.show(); });
    MotorImportacao& m = janela.motor();
    ASSERT_EQ(m.cabecalho().Especie, u"06"_s);
    janela.edt_Data->setDate(QDate(2026, 12, 10));
    janela.edt_CategoriaEntrada->setText(u"9181"_s);
    // Leaving the box: the category step maps the items.
    janela.edt_CategoriaEntrada->onExit(*janela.edt_CategoriaEntrada);
    for (int r = 1; r <= m.RxMemoryData.recordCount(); ++r) {
        m.RxMemoryData.setRecNo(r);
        m.aplicaProduto(r == 1 ? u"91501"_s : u"91503"_s);
        m.RxMemoryData.post();
        for (const auto& [campo, codigo] : {std::pair{"CfopPara", "1102"}, {"IcmsPara", "090"}, {"IpiPara", "053"}, {"CofinsPara", "70"}})
            if (m.RxMemoryData[QString::fromLatin1(campo)].isNull()) m.aplicaPesquisa(QString::fromLatin1(campo), QString::fromLatin1(codigo));
        m.RxMemoryData.edit();
        m.RxMemoryData[u"QuantidadeConvertida"_s].setValue(1.0);
        m.RxMemoryData.post();
    }
    EXPECT_EQ(Grava(janela).toStdString(), "");
    EXPECT_EQ(Caixas(ui), QStringList{u"Informação|i| Dados Importados com sucesso."_s});
    EXPECT_EQ(Linha(uR"(SELECT n.especie, d.codigo AS modelo, n.codigo_tipo_ligacao, n.codigo_grupo_tensao
                          FROM tulva_mat.nota_entrada n
                          LEFT JOIN tulva_fis.modelo_documento_efd d ON d.id_modelo_documento_efd = n.id_modelo_documento_efd
                         WHERE n.sequencial_nota_entrada = :nota)"_s,
                    m.ultimaNotaGravada)
                  .join(u' ')
                  .toStdString(),
              "especie=NF modelo=06 codigo_tipo_ligacao=3 codigo_grupo_tensao=A4");
}

// The two checks the item writing asks per merged item, in each form: the unit registered (the
// newest form upper-cases it; the older ones take it as typed and tell a refusal in a box "Nota
// Entrada", the middle one with the prefix) and the stock room allowed for the material (a box
// and false interactively, its text raised unattended).
TEST_F(GravacaoGeracoes, TheUnitAndTheStockRoomChecksOfEachForm)
{
    banco_->execute(u"INSERT INTO tulva_mat.estoque (codigo_almoxarifado, codigo_material) VALUES (3, 91501)"_s);
    const QString unidade = u"Unidade de Medida informada não existe! Por Favor verifique!"_s;
    const struct {
        Geracao geracao;
        const char* digitada;
        QString erro;     // raised; "<abort>" a silent stop
        QStringList caixas;
    } casos[] = {
        {Geracao::V3, "kg", {}, {}},
        {Geracao::V3, "ZZ", unidade, {}},
        {Geracao::V2, "KG", {}, {}},
        {Geracao::V2, "kg", u"<abort>"_s, {u"Nota Entrada|i|  - "_s + unidade}},
        {Geracao::V1, "kg", u"<abort>"_s, {u"Nota Entrada|i| "_s + unidade}},
    };
    for (const auto& c : casos) {
        test::ScriptedUi ui;
        MotorImportacao m(c.geracao, *banco_);
        QString erro;
        try {
            m.validaUnidadeMedida(QString::fromLatin1(c.digitada));
        } catch (const platform::Abort&) {
            erro = u"<abort>"_s;
        } catch (const platform::Error& e) {
            erro = e.message();
        }
        EXPECT_EQ(erro, c.erro) << int(c.geracao) << c.digitada;
        EXPECT_EQ(Caixas(ui), c.caixas) << int(c.geracao) << c.digitada;
    }
    const QString almoxarifado = u"ATENÇÃO: O almoxarifado 4 não está permitido para o material/produto 91501!\r\n"
                                 "Verifique no Cadastro de Materiais, aba Estoque, os almoxarifados permitidos."_s;
    for (Geracao g : {Geracao::V3, Geracao::V2, Geracao::V1}) {
        test::ScriptedUi ui;
        MotorImportacao m(g, *banco_);
        EXPECT_TRUE(m.verificaAlmoxarifadoMaterial(3, 91501)) << int(g);
        EXPECT_FALSE(m.verificaAlmoxarifadoMaterial(4, 91501)) << int(g);
        EXPECT_EQ(ui.texts(), QStringList{almoxarifado}) << int(g);
        EscopoImportacaoAutomatica escopo;
        try {
            m.verificaAlmoxarifadoMaterial(4, 91501);
            ADD_FAILURE() << int(g) << ": raised unattended";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.message(), almoxarifado) << int(g);
        }
        EXPECT_EQ(ui.texts().size(), 1) << int(g) << ": no box unattended";
    }
}

// The purchase order 2026/201 of supplier 9111 whose two items of material 91501 are charged by
// their requests to commitment 9171 with cost object 12 (300.00) and to 9172 without one (100.00):
// the oldest form's split of a direct-application item, three quarters and one quarter.
const char* const kOrdemRateio[] = {
    "INSERT INTO tulva_ger.empenho (codigo_empenho, descricao) VALUES (9171, 'MATERIAL DE CONSUMO'), (9172, 'MANUTENCAO')",
    "INSERT INTO tulva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (12, 'DESOSSA', 1)",
    "INSERT INTO tulva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, data_emissao, previsao_entrega, "
    "valor_total, codigo_indice, ano_processo, numero_processo, enviada, aprovado, data_baixa, codigo_empresa, codigo_fornecedor, "
    "codigo_empenho, direta) VALUES (2026, 201, 'OC-201', '2026-11-20', '2026-12-01', 400, NULL, NULL, NULL, 1, 'S', NULL, 91, 9111, 9171, 0)",
    "INSERT INTO tulva_mat.item_compra (ano_ordem_compra, numero_ordem_compra, sequencial_item, id_item_compra, codigo_material, "
    "quantidade, quantidade_recebida, valor_unitario, valor_total, aprovado, tipo_aplicacao) VALUES "
    "(2026, 201, 1, 912011, 91501, 100, 0, 3, 300, 1, 'A'), (2026, 201, 2, 912012, 91501, 100, 0, 1, 100, 1, 'A')",
    "INSERT INTO tulva_mat.solicitacao_compra (id_solicitacao_compra, id_item_compra, tipo, codigo_almoxarifado, codigo_empenho, "
    "codigo_objeto_custo) VALUES (91211, 912011, 2, 9150, 9171, 12), (91212, 912012, 2, 9150, 9172, 0)",
};

// Each older form's save writes its items (each against the document's det), their columns as the
// form writes them, its cost objects and tax lines, and tells its result: the middle form's
// QUANTIDADE_UND by the purchase factor (12 for KG of 91501, set after the mapping: whatever the
// converted quantity), no IPI in the total, Null for the newer
// columns; the oldest form's direct-application item split over its order's requests (a cost object
// 0 stored Null), its zero bases (the IPI's of an item without IPI credit among them) the value
// less the discount, the note's tax lines made and the reminder after the result.
TEST_F(GravacaoGeracoes, EachOlderFormsItemsCostObjectsAndResult)
{
    for (const char* sql : kOrdemRateio) banco_->execute(QString::fromUtf8(sql));
    const QString det = uR"(
        WITH det AS (
          SELECT row_number() OVER () AS n, d
            FROM tulva_mat.nota_entrada ne,
                 unnest(xpath('//n:det', CAST(ne.arquivo_xml AS xml), ARRAY[ARRAY['n', 'http://www.portalfiscal.inf.br/nfe']])) AS d
           WHERE ne.sequencial_nota_entrada = :nota)
        SELECT count(*) FILTER (WHERE i.valor_mercadoria = CAST(CAST((xpath('//n:vProd/text()', d, ARRAY[ARRAY['n', 'http://www.portalfiscal.inf.br/nfe']]))[1] AS text) AS numeric)
                                  AND i.quantidade_conversao = CAST(CAST((xpath('//n:qCom/text()', d, ARRAY[ARRAY['n', 'http://www.portalfiscal.inf.br/nfe']]))[1] AS text) AS numeric))
                 || '/' || count(*)
          FROM det JOIN tulva_mat.item_entrada i ON i.sequencial_nota_entrada = :nota AND i.codigo_material = CASE det.n WHEN 1 THEN 91501 ELSE 91503 END)"_s;
    const QString colunas = uR"(
        SELECT string_agg(concat_ws(':', codigo_material, quantidade::float8, quantidade_conversao::float8, quantidade_und::float8,
                                    valor_unitario::float8, valor_total::float8, valor_ipi::float8, valor_ipi_nfe::float8,
                                    base_calculo_ipi::float8, base_calculo_icms::float8, base_calculo_icms_st::float8, base_calculo_pis::float8,
                                    unidade_entrada, destaca_ipi_base_calculo_icms, liberado_valor_icms_nfe,
                                    coalesce(quantidade_caixa::text, '-'), coalesce(base_calculo_icms_st_retido::text, '-'),
                                    coalesce(id_parametro_imp_ent_icms::text, '-'), aplicacao_direta),
                          ' ' ORDER BY codigo_material)
          FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = :nota)"_s;
    const QString custos = uR"(
        SELECT coalesce(string_agg(concat_ws(':', codigo_material, codigo_almoxarifado, coalesce(codigo_objeto_custo::text, '-'),
                                             codigo_empenho, valor), ' ' ORDER BY valor DESC), '')
          FROM tulva_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = :nota)"_s;
    const QString lembrete = u"Importação XML|i| No documento importado existem itens de aplicação direta.\r"
                             "Antes de fechar esta nota de entrada deverá ser informado a distribuição de custos do item."_s;
    const struct {
        Geracao geracao;
        bool aplicacaoDireta;
        const char* colunas;
        const char* custos;
        bool linhasImposto;
        QStringList caixas;
    } casos[] = {
        {Geracao::V2, false,
         "91501:100:100:1200:3.5:350:17.5:17.5:0:350:0:350:KG:0:1:-:-:-:0 "
         "91503:10:10:10:45:450:0:0:0:360:486:450:UN:0:1:-:-:-:0",
         "", false, {u"Informação|i| Documento 310 - Dados Importados com sucesso."_s}},
        {Geracao::V1, true,
         "91501:100:100:100:3.5:350:17.5:17.5:350:350:350:350:KG:0:1:-:-:-:1 "
         "91503:10:10:10:45:450:0:0:450:360:486:450:UN:0:1:-:-:-:0",
         "91501:9150:12:9171:262.50 91501:9150:-:9172:87.50", true,
         {u"Informação|i| Dados Importados com sucesso."_s, lembrete}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(int(c.geracao));
        banco_->execute(u"SAVEPOINT caso"_s);
        test::ScriptedUi ui;
        auto j = Prepara(c.geracao);
        MotorImportacao& m = j->motor();
        // The first row's factor 12, stored by the save as KG's purchase factor of 91501, and its
        // converted quantity typed back to 100.
        for (const auto& [campo, valor] : {std::pair{"FatorConversao", 12.0}, {"QuantidadeConvertida", 100.0}}) {
            m.RxMemoryData.setRecNo(1);
            m.RxMemoryData.edit();
            m.RxMemoryData[QString::fromLatin1(campo)].setValue(valor);
            m.RxMemoryData.post();
        }
        if (c.aplicacaoDireta) {
            m.OrdensCompra = QStringList{u"2026/201"_s};
            m.RxMemoryData.setRecNo(1);
            m.RxMemoryData.edit();
            m.RxMemoryData[u"AplicacaoDireta"_s].setValue(1);
            m.RxMemoryData.post();
        }
        int refrescos = 0;
        m.atualizaDadosCustoMedioUnitario = [&](MotorImportacao&, double nota) {
            ++refrescos;
            EXPECT_EQ(banco_->scalar(u"SELECT arquivo_xml IS NOT NULL FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = :n"_s,
                                     {{u"n"_s, nota}})
                          .toBool(),
                      true)
                << "the document is stored before the average costs";
        };
        EXPECT_EQ(Grava(*j).toStdString(), "");
        const double nota = m.ultimaNotaGravada;
        ASSERT_GT(nota, 0);
        EXPECT_EQ(banco_->scalar(det, {{u"nota"_s, nota}}).toString().toStdString(), "2/2");
        EXPECT_EQ(banco_->scalar(colunas, {{u"nota"_s, nota}}).toString().toStdString(), c.colunas);
        EXPECT_EQ(banco_->scalar(custos, {{u"nota"_s, nota}}).toString().toStdString(), c.custos);
        EXPECT_EQ(Conta(u"SELECT count(*) FROM tulva_mat.tributacao_entrada WHERE sequencial_nota_entrada = %1"_s.arg(nota, 0, 'f', 0)) > 0,
                  c.linhasImposto);
        EXPECT_EQ(refrescos, 1) << "the items' credits ask for the average costs once";
        EXPECT_EQ(Caixas(ui), c.caixas);
        banco_->execute(u"ROLLBACK TO SAVEPOINT caso"_s);
    }
}

// Each older form's finish in its order. The middle form refreshes the average costs inside the
// save's unit (their failure leaves no note) and moves the imported file after the commit (its
// failure leaves the note stored and names it); the oldest form commits first, then stores the
// document and the average costs in a unit of their own (their failure leaves the note without the
// document, names it, and shows no result). Once committed, no form stores a second note.
TEST_F(GravacaoGeracoes, EachOlderFormsFinishInItsOrder)
{
    const auto falha = [](MotorImportacao&, double) { throw platform::Error(u"custo médio indisponível"_s); };
    const struct {
        const char* caso;
        Geracao geracao;
        bool falhaCusto, falhaMove;
        bool gravada, xml;
        QString erro;
    } casos[] = {
        {"V2 average costs failing in the unit", Geracao::V2, true, false, false, false,
         u"Importação não realizada!\r\rcusto médio indisponível"_s},
        {"V2 the move failing after the commit", Geracao::V2, false, true, true, true, u"Erro ao importar nota 310 - arquivo preso\r"_s},
        {"V1 average costs failing after the commit", Geracao::V1, true, false, true, false,
         u"Erro ao importar nota 200 - custo médio indisponível\r"_s},
        {"V2 whole", Geracao::V2, false, false, true, true, {}},
        {"V1 whole", Geracao::V1, false, false, true, true, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        banco_->execute(u"SAVEPOINT caso"_s);
        test::ScriptedUi ui;
        auto j = Prepara(c.geracao);
        MotorImportacao& m = j->motor();
        QStringList ordem;
        m.atualizaDadosCustoMedioUnitario = [&](MotorImportacao& motor, double nota) {
            ordem << u"custo"_s;
            if (c.falhaCusto) falha(motor, nota);
        };
        m.moveArquivo = [&] {
            ordem << u"move"_s;
            EXPECT_EQ(banco_->scalar(u"SELECT count(*) FROM tulva_mat.nota_entrada WHERE nota_entrada = 310 AND codigo_empresa = 91"_s).toInt(), 1)
                << "moved once the note is stored";
            if (c.falhaMove) throw platform::Error(u"arquivo preso"_s);
        };
        m.limpaChaveAcesso = [&] { ordem << u"chave"_s; };
        m.entregaNotaGerada = [&](MotorImportacao&, double) { ordem << u"entrega"_s; };
        const QString erro = Grava(*j);
        EXPECT_TRUE(c.erro.isEmpty() ? erro.isEmpty() : erro.startsWith(c.erro)) << erro.toStdString();
        const QString numero = c.geracao == Geracao::V2 ? u"310"_s : u"200"_s;
        EXPECT_EQ(Conta(u"SELECT count(*) FROM tulva_mat.nota_entrada WHERE nota_entrada = "_s + numero), c.gravada ? 1 : 0);
        EXPECT_EQ(Conta(u"SELECT count(*) FROM tulva_mat.nota_entrada WHERE arquivo_xml IS NOT NULL AND nota_entrada = "_s + numero),
                  c.xml ? 1 : 0);
        if (c.gravada) {
            EXPECT_TRUE(c.erro.isEmpty() || erro.contains(textoNotaJaGravada(m.ultimaNotaGravada))) << erro.toStdString();
            // A second press stores nothing more: the form's save button is disabled once its note
            // is committed, and the engine's save itself is refused (the key already stored).
            EXPECT_FALSE(j->B_Grava->isEnabled());
            EXPECT_EQ(Grava(*j).toStdString(), "");
            QString segundo;
            try {
                m.B_GravaClick(m);
            } catch (const platform::Abort&) {
                segundo = u"<abort>"_s;
            } catch (const std::exception& e) {
                segundo = platform::MensagemDe(e);
            }
            EXPECT_TRUE(segundo.contains(u"já existe cadastrada"_s)) << segundo.toStdString();
            EXPECT_EQ(Conta(u"SELECT count(*) FROM tulva_mat.nota_entrada WHERE nota_entrada = "_s + numero), 1);
        }
        if (c.geracao == Geracao::V2 && !c.falhaCusto) {
            EXPECT_EQ(ordem, (QStringList{u"custo"_s, u"move"_s} << (c.falhaMove ? QStringList{} : QStringList{u"entrega"_s})));
        }
        if (c.geracao == Geracao::V1) {
            EXPECT_EQ(ordem, c.falhaCusto ? QStringList{u"custo"_s} : (QStringList{u"custo"_s, u"chave"_s}));
            EXPECT_EQ(Caixas(ui).size(), c.falhaCusto ? 0 : 1) << "the result only once all is stored";
        }
        banco_->execute(u"ROLLBACK TO SAVEPOINT caso"_s);
    }
}

// The dialog's wiring of the older forms' finish, through the real "Dados XML": a CT-e 2.00 taken
// from a folder of the test's own is saved through the middle form the dialog opens, and its file
// goes to the backup folder once the note is committed (a copy that fails keeps the source and
// names the stored note; "&Importar" disabled after); a CT-e 1.04 file saved through the
// oldest form empties the dialog's file box.
TEST_F(GravacaoGeracoes, TheDialogMovesTheMiddleFormsFileAndClearsTheOldestFormsKeyAfterTheSave)
{
    for (const char* sql : kCte) banco_->execute(QString::fromUtf8(sql));
    banco_->execute(u"DELETE FROM tulva_nfe.parametros WHERE codigo_empresa = 91"_s);
    banco_->execute(u"INSERT INTO tulva_nfe.parametros (codigo_empresa, xml_host, xml_porta, xml_grupo, xml_usuario, xml_senha, "
                    u"edoc_delimitador, identificacao_ambiente_nfe, edoc_https) VALUES (91, '127.0.0.1', '1', 'G1', 'usr', 'teste', '|', 2, 0)"_s);
    // The dialog's remembered folders in a settings file of the test's own.
    QTemporaryDir config;
    const QByteArray xdg = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    struct Restaura {
        QByteArray v;
        ~Restaura() { v.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", v); }
    } restaura{xdg};
    const auto fixture = [](const char* nome) {
        QFile f(QStringLiteral(TULVA_XML_FIXTURES "/") + QString::fromLatin1(nome));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
        return f.readAll();
    };
    const struct {
        const char* caso;
        const char* arquivo;
        QString chave, numero, classe;
        bool pasta, copiaFalha;
        QString erro;
    } casos[] = {
        {"a CT-e 2.00 from the folder", "cte200.xml", u"35140212345678000195570010000002001000002000"_s, u"200"_s,
         u"TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo"_s, true, false, {}},
        {"a CT-e 2.00 whose copy fails", "cte200.xml", u"35140212345678000195570010000002001000002000"_s, u"200"_s,
         u"TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo"_s, true, true, u"Erro ao importar nota 200 - O arquivo "_s},
        {"a CT-e 1.04 file", "cte104.xml", u"35110812345678000195570010000001041000001046"_s, u"104"_s,
         u"TF_Nota_Entrada_DE_PARA_Produtos"_s, false, false, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        banco_->execute(u"SAVEPOINT caso"_s);
        test::ScriptedUi ui;
        QTemporaryDir raiz;
        const QString origem = raiz.filePath(u"entrada"_s), backup = raiz.filePath(u"backup"_s);
        QDir().mkpath(origem);
        const QString nome = u"cte_"_s + c.chave + u".xml"_s;
        const QByteArray texto = fixture(c.arquivo);
        {
            QFile f(origem + u'/' + nome);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(texto);
        }
        const QString destino = backup + u'/' + nome;
        // A folder in the copy's way.
        if (c.copiaFalha) QDir().mkpath(destino);
        const auto notas = [&] {
            return Conta(u"SELECT count(*) FROM tulva_mat.nota_entrada WHERE codigo_empresa = 91 AND chave_acesso_nfe = '"_s + c.chave
                         + u"'"_s);
        };

        TF_Dados_XML_Novo dialogo(*banco_);
        dialogo.Prepara(91);
        dialogo.rbCTe->setChecked(true);
        (c.pasta ? dialogo.rbPasta : dialogo.rbArquivo)->setChecked(true);
        dialogo.edt_ChaveAcesso->setText(c.pasta ? origem : origem + u'/' + nome);
        if (c.pasta) {
            dialogo.edtCaminhoBackup->setText(backup);
            dialogo.edtChaveAcesso->setText(c.chave);
        }
        QString classe, erro, caixaAposGravar;
        bool noOrigemAposGravar = false, gravaHabilitado = true;
        dialogo.aoMostrarImportacao = [&](JanelaImportacao& j) {
            classe = QString::fromLatin1(j.metaObject()->className()).section(u"::"_s, -1);
            // Shown as its modal run shows it: the window fills its boxes from the load.
            j.show();
            MotorImportacao& m = j.motor();
            j.edt_Data->setDate(QDate(2026, 12, 10));
            j.edt_CategoriaEntrada->setText(u"9181"_s);
            // Leaving the box: the category step maps the items.
            j.edt_CategoriaEntrada->onExit(*j.edt_CategoriaEntrada);
            CompletaFrete(m);
            erro = Grava(j);
            noOrigemAposGravar = QFileInfo::exists(origem + u'/' + nome);
            caixaAposGravar = dialogo.edt_ChaveAcesso->text();
            // Once committed the form saves no more.
            gravaHabilitado = j.B_Grava->isEnabled();
            Grava(j);
        };
        try {
            dialogo.B_ImportaClick();
        } catch (const platform::Abort&) {
        }
        EXPECT_EQ(classe, c.classe) << ui.texts().join(u'|').toStdString();
        EXPECT_TRUE(c.erro.isEmpty() ? erro.isEmpty() : erro.startsWith(c.erro)) << erro.toStdString();
        EXPECT_EQ(notas(), 1) << "the note is committed before the file is moved, and stored once" << Caixas(ui).join(u'\n').toStdString();
        EXPECT_FALSE(gravaHabilitado) << "a second press stores nothing more";
        if (c.pasta) {
            EXPECT_EQ(dialogo.R, nome);
            EXPECT_EQ(noOrigemAposGravar, c.copiaFalha) << "the source kept only when the copy fails";
            if (c.copiaFalha) {
                EXPECT_TRUE(erro.contains(u"O arquivo de origem foi mantido."_s)) << erro.toStdString();
                EXPECT_TRUE(QFileInfo(destino).isDir()) << "nothing written over what was in the way";
            } else {
                QFile movido(destino);
                ASSERT_TRUE(movido.open(QIODevice::ReadOnly));
                EXPECT_EQ(movido.readAll(), texto);
            }
            EXPECT_EQ(caixaAposGravar, origem) << "the middle form leaves the folder box as typed";
        } else {
            EXPECT_TRUE(noOrigemAposGravar) << "a file imported by itself stays where it is";
            EXPECT_EQ(caixaAposGravar, QString()) << "the oldest form's save empties the dialog's box";
        }
        banco_->execute(u"ROLLBACK TO SAVEPOINT caso"_s);
    }
}

// A material of its own for the toll component of the older forms' CT-e, kept like the freight's.
const char* const kPedagio[] = {
    "INSERT INTO tulva_mat.material (codigo_material, nome, sequencial_classificacao_fiscal, codigo_unidade_medida, situacao, "
    "codigo_almoxarifado) VALUES (91508, 'PEDAGIO SOBRE COMPRAS', 918, 'UN', 'D', 9150)",
    "INSERT INTO tulva_mat.estoque (codigo_almoxarifado, codigo_material, quantidade) VALUES (9150, 91508, 0)",
    "INSERT INTO tulva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator) VALUES (91508, 'UN', 1)",
};

// Each older form's CT-e items: a row per price component, each given its own material (freight
// 91509, toll 91508, GRIS 91503), written as one item each against the stored document's
// components (the value of each Comp by position) and column by column as the form writes them:
// the value without IPI, the stock quantity the converted one, the unit by the form (the middle
// form's stock unit, the oldest's material unit), no automatic-tax keys, every LIBERADO_ 1.
TEST_F(GravacaoGeracoes, EachOlderFormsCteItemsAgainstTheDocumentsComponents)
{
    for (const char* sql : kCte) banco_->execute(QString::fromUtf8(sql));
    for (const char* sql : kPedagio) banco_->execute(QString::fromUtf8(sql));
    const QString componentes = uR"(
        WITH comp AS (
          SELECT row_number() OVER () AS n, c
            FROM tulva_mat.nota_entrada ne,
                 unnest(xpath('//c:vPrest/c:Comp', CAST(ne.arquivo_xml AS xml), ARRAY[ARRAY['c', 'http://www.portalfiscal.inf.br/cte']])) AS c
           WHERE ne.sequencial_nota_entrada = :nota)
        SELECT count(*) FILTER (WHERE i.valor_mercadoria = CAST(CAST((xpath('//c:vComp/text()', c, ARRAY[ARRAY['c', 'http://www.portalfiscal.inf.br/cte']]))[1] AS text) AS numeric))
                 || '/' || count(*) || '/' || (SELECT count(*) FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = :nota)
          FROM comp JOIN tulva_mat.item_entrada i ON i.sequencial_nota_entrada = :nota
               AND i.codigo_material = CASE comp.n WHEN 1 THEN 91509 WHEN 2 THEN 91508 ELSE 91503 END)"_s;
    const QString colunas = uR"(
        SELECT string_agg(concat_ws(':', codigo_material, quantidade::float8, quantidade_conversao::float8, quantidade_und::float8,
                                    valor_unitario::float8, valor_total::float8, valor_mercadoria::float8, valor_ipi::float8,
                                    base_calculo_icms::float8, base_calculo_ipi::float8, base_calculo_pis::float8, base_calculo_cofins::float8,
                                    codigo_natureza_operacao, situacao_tributaria_icms, situacao_tributaria_ipi, situacao_tributaria_pis,
                                    unidade_entrada, destaca_ipi_base_calculo_icms,
                                    liberado_valor_icms_nfe + liberado_valor_ipi_nfe + liberado_valor_pis_nfe + liberado_valor_cofins_nfe + liberado_valor_iss,
                                    coalesce(quantidade_caixa::text, '-'), coalesce(id_parametro_imp_ent_icms::text, '-')),
                          ' ' ORDER BY codigo_material)
          FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = :nota)"_s;
    const struct {
        Geracao geracao;
        const char* arquivo;
        const char* colunas;
    } casos[] = {
        // The middle form as the newest for a CT-e: the ICMS base the note total, the IPI base 0
        // without its credit, the PIS/COFINS bases as the rows hold them (0).
        {Geracao::V2, "cte200.xml",
         "91503:1:1:1:119.5:119.5:119.5:0:2800:0:0:0:2353.0:090:049:70:UN:0:5:-:- "
         "91508:1:1:1:180.5:180.5:180.5:0:2800:0:0:0:2353.0:090:049:70:UN:0:5:-:- "
         "91509:1:1:1:2500:2500:2500:0:2800:0:0:0:2353.0:090:049:70:UN:0:5:-:-"},
        // The oldest by the NF-e rule: the ICMS base the row's (the CT-e's vBC, which the mapping
        // puts on each component row), the bases still 0 the row's value.
        {Geracao::V1, "cte104.xml",
         "91503:1:1:1:119.5:119.5:119.5:0:2800:119.5:119.5:119.5:2353.0:090:049:70:UN:0:5:-:- "
         "91508:1:1:1:180.5:180.5:180.5:0:2800:180.5:180.5:180.5:2353.0:090:049:70:UN:0:5:-:- "
         "91509:1:1:1:2500:2500:2500:0:2800:2500:2500:2500:2353.0:090:049:70:UN:0:5:-:-"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.arquivo);
        banco_->execute(u"SAVEPOINT caso"_s);
        test::ScriptedUi ui;
        std::unique_ptr<JanelaImportacao> j;
        if (c.geracao == Geracao::V2) j = std::make_unique<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(*banco_);
        else j = std::make_unique<TF_Nota_Entrada_DE_PARA_Produtos>(*banco_);
        ImportacaoInterativa(j->motor(), {91, u"CTE"_s, {}, u"MS"_s, 0}, Documento(c.arquivo), {}, [&](MotorImportacao&) { j->show(); });
        j->edt_Data->setDate(QDate(2026, 12, 10));
        j->edt_CategoriaEntrada->setText(u"9181"_s);
        MotorImportacao& m = j->motor();
        // Leaving the box: the category step maps the items.
        j->edt_CategoriaEntrada->onExit(*j->edt_CategoriaEntrada);
        ASSERT_EQ(m.RxMemoryData.recordCount(), 3);
        CompletaFrete(m);
        for (const auto& [linha, material] : {std::pair{2, "91508"}, std::pair{3, "91503"}}) {
            m.RxMemoryData.setRecNo(linha);
            m.aplicaProduto(QString::fromLatin1(material));
            m.RxMemoryData.post();
        }
        EXPECT_EQ(Grava(*j).toStdString(), "");
        const double nota = m.ultimaNotaGravada;
        ASSERT_GT(nota, 0);
        EXPECT_EQ(banco_->scalar(componentes, {{u"nota"_s, nota}}).toString().toStdString(), "3/3/3");
        EXPECT_EQ(banco_->scalar(colunas, {{u"nota"_s, nota}}).toString().toStdString(), c.colunas);
        banco_->execute(u"ROLLBACK TO SAVEPOINT caso"_s);
    }
}

// An older window whose category was typed but not left (its grid still empty): the save runs the
// category step first, as leaving the box would, so the grid holds every item of the document and
// the save stops at the first item lacking its product, in the form's box, nothing written.
TEST_F(GravacaoGeracoes, AnOlderWindowsCategoryTypedAndNotLeftIsAppliedByTheSave)
{
    for (const char* sql : kCte) banco_->execute(QString::fromUtf8(sql));
    const struct {
        Geracao geracao;
        const char* arquivo;
        const char* tipo;
        int itens;
        QString caixa, erro;
    } casos[] = {
        {Geracao::V2, "nfe310.xml", "NFE", 2, u"informação|i|  - Existe campo Para do produto que deve ser informado."_s,
         u"Importação não realizada!\r\rOperação abortada"_s},
        {Geracao::V1, "cte104.xml", "CTE", 3, u"informação|i| Existe campo Para do produto que deve ser informado."_s, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.arquivo);
        banco_->execute(u"SAVEPOINT caso"_s);
        test::ScriptedUi ui;
        std::unique_ptr<JanelaImportacao> j;
        if (c.geracao == Geracao::V2) j = std::make_unique<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(*banco_);
        else j = std::make_unique<TF_Nota_Entrada_DE_PARA_Produtos>(*banco_);
        ImportacaoInterativa(j->motor(), {91, QString::fromLatin1(c.tipo), {}, u"MS"_s, 0}, Documento(c.arquivo), {},
                             [&](MotorImportacao&) { j->show(); });
        j->edt_Data->setDate(QDate(2026, 12, 10));
        j->edt_CategoriaEntrada->setText(u"9181"_s);
        const int notas = Conta(u"SELECT count(*) FROM tulva_mat.nota_entrada"_s);
        EXPECT_EQ(Grava(*j).toStdString(), c.erro.toStdString());
        EXPECT_EQ(j->motor().RxMemoryData.recordCount(), c.itens);
        EXPECT_EQ(Caixas(ui), QStringList{c.caixa});
        EXPECT_EQ(Conta(u"SELECT count(*) FROM tulva_mat.nota_entrada"_s), notas);
        banco_->execute(u"ROLLBACK TO SAVEPOINT caso"_s);
    }
}

// The middle form's CT-e 2.00: its three price components, merged into one item of the freight
// material worth the document's 2800.00, each remembered under its own description once beside
// the category's earlier parameter.
TEST_F(GravacaoGeracoes, TheMiddleFormsCteRemembersEachComponentOfItsMergedItem)
{
    for (const char* sql : kCte) banco_->execute(QString::fromUtf8(sql));
    test::ScriptedUi ui;
    TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo j(*banco_);
    ImportacaoInterativa(j.motor(), {91, u"CTE"_s, {}, u"MS"_s, 0}, Documento("cte200.xml"), {}, [&](MotorImportacao&) { j.show(); });
    j.edt_Data->setDate(QDate(2026, 12, 10));
    j.edt_CategoriaEntrada->setText(u"9181"_s);
    MotorImportacao& m = j.motor();
    // Leaving the box: the category step maps the items.
    j.edt_CategoriaEntrada->onExit(*j.edt_CategoriaEntrada);
    ASSERT_EQ(m.RxMemoryData.recordCount(), 3);
    CompletaFrete(m);
    EXPECT_EQ(Grava(j).toStdString(), "");
    ASSERT_GT(m.ultimaNotaGravada, 0);
    EXPECT_EQ(banco_->scalar(u"SELECT count(*) || '/' || sum(valor_mercadoria) FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = :n"_s,
                             {{u"n"_s, m.ultimaNotaGravada}})
                  .toString()
                  .toStdString(),
              "1/2800");
    EXPECT_EQ(banco_->scalar(u"SELECT string_agg(material_descricao_de || ':' || codigo_material || ':' || cst_icms, ',' ORDER BY material_descricao_de) "
                             u"FROM tulva_mat.parametro_import_xml_cte WHERE sequencial_categoria_entrada = 9181"_s)
                  .toString()
                  .toStdString(),
              "FRETE PESO:91509:090,GRIS:91509:090,PEDAGIO:91509:090,frete:91509:090");
}

// Each older window's whole import through its category box: a category not on file refused in
// the form's box with the focus kept in the box and nothing mapped; F3 in the box and a category
// chosen from the lookup map the document's items by the remembered mappings (a CT-e's titles
// rebuilt); another category typed later reads and maps nothing again; then "&Importar" (the
// oldest form's "&Grava") stores every item and titles worth the note.
TEST_F(GravacaoGeracoes, EachOlderWindowsCategoryBoxMapsOnceAndItsImportStoresTheItems)
{
    for (const char* sql : kCte) banco_->execute(QString::fromUtf8(sql));
    // The carrier 9103's plan 30/30/40 under the freight category 9181, the freight closing on: the
    // category step's titles of a CT-e.
    for (const char* sql : {"INSERT INTO tulva_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, cgc, "
                            "id_transp_parametros_regras, criterio_aprovacao_parcelas) VALUES "
                            "(9203, 9103, 'TRANSPORTES PAULISTAS LTDA', '12345678000195', 921, 'S')",
                            "INSERT INTO tulva_ven.transp_parametros_parcelas (id_transp_parametros_regras, numero, percentual, "
                            "dias_vencimento) VALUES (921, 1, 30, 10), (921, 2, 30, 20), (921, 3, 40, 30)",
                            "UPDATE tulva_mat.categoria_nota_entrada SET frete = 1 WHERE numero = 9181",
                            "UPDATE tulva.config_tulva SET utiliza_fechamento_fin_frete = 1",
                            // The oldest form takes the issuer's entity as its supplier code.
                            "INSERT INTO tulva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf) VALUES "
                            "(9103, 9103, 'TRANSPORTES PAULISTAS LTDA', '12345678000195', 'SP')"})
        banco_->execute(QString::fromUtf8(sql));
    const struct {
        Geracao geracao;
        const char* arquivo;
        int linhas, itens;
        QString recusa, mapeados, carga, titulos;
    } casos[] = {
        {Geracao::V2, "nfe310.xml", 2, 2, u".:: Informação ::.|i|  - Categoria de entrada não cadastrada"_s, u"/1101 /"_s, u"0 worth 0.00"_s, u"0 worth 0.00"_s},
        {Geracao::V1, "nfe200.xml", 2, 2, u".:: Informação ::.|i| Categoria de entrada não cadastrada"_s, u"/1101 /"_s, u"0 worth 0.00"_s, u"0 worth 0.00"_s},
        // A CT-e's price components, all given the freight material, merge into one item.
        {Geracao::V2, "cte200.xml", 3, 1, u".:: Informação ::.|i|  - Categoria de entrada não cadastrada"_s, u"/2353 /2353 /2353"_s,
         u"0 worth 0.00"_s, u"3 worth 2800.00"_s},
        {Geracao::V1, "cte104.xml", 3, 1, u".:: Informação ::.|i| Categoria de entrada não cadastrada"_s, u"/2353 /2353 /2353"_s,
         u"0 worth 0.00"_s, u"3 worth 2800.00"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.arquivo);
        banco_->execute(u"SAVEPOINT caso"_s);
        const bool ehCte = QByteArray(c.arquivo).startsWith("cte");
        test::ScriptedUi ui;
        const test::ErrosCapturados erros;
        std::unique_ptr<JanelaImportacao> j;
        if (c.geracao == Geracao::V2) j = std::make_unique<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(*banco_);
        else j = std::make_unique<TF_Nota_Entrada_DE_PARA_Produtos>(*banco_);
        ImportacaoInterativa(j->motor(), {91, ehCte ? u"CTE"_s : u"NFE"_s, {}, u"MS"_s, 0}, Documento(c.arquivo), {},
                             [&](MotorImportacao&) { j->show(); });
        MotorImportacao& m = j->motor();
        QApplication::setActiveWindow(j.get());
        j->edt_Data->setDate(QDate(2026, 12, 10));
        // The middle form's hint asks for the category until one is typed; the oldest has none.
        EXPECT_EQ(j->lbPreenchimento != nullptr, c.geracao == Geracao::V2);
        if (j->lbPreenchimento) {
            EXPECT_TRUE(j->lbPreenchimento->isVisibleTo(j.get()));
        }
        // The category typed into the box and the box left for the entry date.
        const auto digita = [&](const QString& categoria) {
            j->edt_CategoriaEntrada->setFocus();
            j->edt_CategoriaEntrada->setText(categoria);
            j->edt_Data->setFocus();
        };
        const auto mapeados = [&] {
            QStringList linhas;
            for (int r = 1; r <= m.RxMemoryData.recordCount(); ++r) {
                m.RxMemoryData.setRecNo(r);
                linhas << m.RxMemoryData[u"ProdutoPara"_s].asString() + u'/' + m.RxMemoryData[u"CfopPara"_s].asString();
            }
            return linhas.join(u' ');
        };
        const auto titulos = [&] {
            double soma = 0;
            for (m.RxMTitulos.first(); !m.RxMTitulos.eof(); m.RxMTitulos.next()) soma += m.RxMTitulos[u"Valor"_s].asFloat();
            return u"%1 worth %2"_s.arg(m.RxMTitulos.recordCount()).arg(soma, 0, 'f', 2);
        };

        EXPECT_EQ(titulos().toStdString(), c.carga.toStdString());
        digita(u"9899"_s);
        EXPECT_EQ(Caixas(ui), QStringList{c.recusa});
        EXPECT_EQ(j->focusWidget(), j->edt_CategoriaEntrada);
        EXPECT_EQ(m.RxMemoryData.recordCount(), 0);
        EXPECT_EQ(m.old_Categoria, 0);

        // F3 in the box: the lookup by description, the category chosen runs the step.
        ui.onModal([&](QDialog& d) {
            auto& p = static_cast<frame::TF_PesquisaGlobal5&>(d);
            int linha = -1, r = 0;
            for (p.Query->first(); !p.Query->eof(); p.Query->next(), ++r)
                if (p.Query->field(0).asString() == u"9181"_s) linha = r;
            p.DBGrid1->setCurrentIndex(p.DBGrid1->model()->index(linha, 0));
            QTest::keyClick(p.DBGrid1, Qt::Key_Return);
            return p.result();
        });
        j->edt_CategoriaEntrada->setFocus();
        QTest::keyClick(j->edt_CategoriaEntrada, Qt::Key_F3);
        EXPECT_EQ(j->edt_CategoriaEntrada->text(), u"9181"_s);
        EXPECT_EQ(m.old_Categoria, 9181);
        ASSERT_EQ(m.RxMemoryData.recordCount(), c.linhas);
        EXPECT_EQ(mapeados().toStdString(), c.mapeados.toStdString());
        EXPECT_EQ(titulos().toStdString(), c.titulos.toStdString());
        if (j->lbPreenchimento) {
            EXPECT_FALSE(j->lbPreenchimento->isVisibleTo(j.get()));
        }
        if (ehCte) CompletaFrete(m);
        else test::CompletaItensNfeAntiga(m);
        const QString completos = mapeados();

        // Another category, even one not on file, reads and maps nothing again.
        const qsizetype caixas = Caixas(ui).size();
        digita(u"9899"_s);
        EXPECT_EQ(Caixas(ui).size(), caixas);
        EXPECT_EQ(m.old_Categoria, 9181);
        EXPECT_EQ(mapeados(), completos);
        digita(u"9181"_s);

        EXPECT_EQ(Grava(*j).toStdString(), "");
        ASSERT_GT(m.ultimaNotaGravada, 0);
        EXPECT_EQ(Conta(u"SELECT count(*) FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = %1"_s.arg(m.ultimaNotaGravada)), c.itens);
        EXPECT_EQ(banco_->scalar(u"SELECT count(*) || ' worth ' || to_char(COALESCE(sum(valor), 0), 'FM999999990.00') FROM tulva_fin.titulo_pagar "
                                 "WHERE sequencial_nota_entrada = %1"_s.arg(m.ultimaNotaGravada))
                      .toString()
                      .toStdString(),
                  c.titulos.toStdString());
        EXPECT_EQ(erros.textos(), QStringList{});
        banco_->execute(u"ROLLBACK TO SAVEPOINT caso"_s);
    }
}

// The middle form's CT-e 2.00 whose documents are two paper notes, imported as a user does (the
// category box left, the freight row completed, "&Importar" pressed) under category 9181 relating
// documents: the producer note (model 04, series 1, number 88 of 11/02/2014 worth 3500.00) is on
// file beside one of the same number and day worth otherwise, so the value picks it and the row is
// TIPO "R" linking it; the model-01 note 4512 is on file nowhere and is written as informed, TIPO
// "I" with the document's number, series, day and model.
TEST_F(GravacaoGeracoes, TheMiddleFormsCteLinksItsProducerNoteAndInformsItsPaperNote)
{
    for (const char* sql : kCte) banco_->execute(QString::fromUtf8(sql));
    for (const char* sql :
         {"UPDATE tulva_mat.categoria_nota_entrada SET relacionar_documentos = 1 WHERE numero = 9181",
          "INSERT INTO tulva_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, id_entidade, numero, data_emissao, "
          "valor_total, aliquota_icms, especie, serie, numero_nota_fiscal_produtor) VALUES "
          "(9351, 1, 9103, 88, '2014-02-11 00:00:00', 3500.00, 0, 'NFP', '1', 88), "
          "(9352, 1, 9103, 88, '2014-02-11 00:00:00', 3400.00, 0, 'NFP', '1', 88)"})
        banco_->execute(QString::fromUtf8(sql));
    test::ScriptedUi ui;
    const test::ErrosCapturados erros;
    TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo j(*banco_);
    ImportacaoInterativa(j.motor(), {91, u"CTE"_s, {}, u"MS"_s, 0}, Documento("cte200_notas_papel.xml"), {}, [&](MotorImportacao&) { j.show(); });
    MotorImportacao& m = j.motor();
    QApplication::setActiveWindow(&j);
    j.edt_Data->setDate(QDate(2026, 12, 10));
    j.edt_CategoriaEntrada->setFocus();
    j.edt_CategoriaEntrada->setText(u"9181"_s);
    j.edt_Data->setFocus();
    ASSERT_EQ(m.old_Categoria, 9181);
    ASSERT_EQ(m.RxMemoryData.recordCount(), 3);
    CompletaFrete(m);
    EXPECT_EQ(Grava(j).toStdString(), "");
    const double nota = m.ultimaNotaGravada;
    ASSERT_GT(nota, 0);
    EXPECT_EQ(erros.textos(), QStringList{});
    // The rows against the stored document's infNF, in its order.
    const QString documentos = uR"(
        WITH nf AS (
          SELECT row_number() OVER () AS n, x
            FROM tulva_mat.nota_entrada ne,
                 unnest(xpath('//c:infDoc/c:infNF', CAST(ne.arquivo_xml AS xml), ARRAY[ARRAY['c', 'http://www.portalfiscal.inf.br/cte']])) AS x
           WHERE ne.sequencial_nota_entrada = :nota),
        lido AS (
          SELECT n, CAST((xpath('/c:infNF/c:mod/text()', x, ARRAY[ARRAY['c', 'http://www.portalfiscal.inf.br/cte']]))[1] AS text) AS modelo,
                 CAST((xpath('/c:infNF/c:nDoc/text()', x, ARRAY[ARRAY['c', 'http://www.portalfiscal.inf.br/cte']]))[1] AS text) AS numero,
                 CAST((xpath('/c:infNF/c:serie/text()', x, ARRAY[ARRAY['c', 'http://www.portalfiscal.inf.br/cte']]))[1] AS text) AS serie,
                 CAST((xpath('/c:infNF/c:dEmi/text()', x, ARRAY[ARRAY['c', 'http://www.portalfiscal.inf.br/cte']]))[1] AS text) AS dia
            FROM nf),
        gravado AS (
          SELECT row_number() OVER (ORDER BY id_nota_entrada_documentos) AS n, d.*
            FROM tulva_mat.nota_entrada_documentos d WHERE d.sequencial_nota_entrada = :nota)
        SELECT string_agg(concat_ws(':', l.modelo, g.tipo, g.modelo, coalesce(g.numero_documento::text, '-'),
                                    coalesce(g.serie, '-'), coalesce(to_char(g.data_emissao, 'YYYY-MM-DD'), '-'),
                                    coalesce(g.id_nota_fiscal_produtor::text, '-'), coalesce(g.chave_acesso, '-'),
                                    coalesce(g.nota_entrada_relacionada::text, '-'), coalesce(g.nota_saida_relacionada::text, '-'),
                                    CASE WHEN g.tipo = 'I' THEN (g.numero_documento::text = l.numero AND g.serie = l.serie
                                                                 AND to_char(g.data_emissao, 'YYYY-MM-DD') = l.dia)::text
                                         ELSE '-' END),
                          ' ' ORDER BY coalesce(l.n, g.n))
          FROM lido l FULL JOIN gravado g ON g.n = l.n)"_s;
    EXPECT_EQ(banco_->scalar(documentos, {{u"nota"_s, nota}}).toString().toStdString(),
              "01:I:NF:4512:2:2014-02-10:-:-:-:-:true 04:R:NFP:-:-:-:9351:-:-:-:-");
}

} // namespace
