// The import save through the two older windows on real PostgreSQL (seed importacao_xml and the
// remembered mappings of category 9181): what their save does otherwise than the newest one's
// (the header's totals, cities, links and key; the merge; the conversions; the refusals in their
// boxes and wrappings), the unit and stock-room checks of each form, and the utility-bill header
// of the models 06, 28 and 29 (through the header insert, and a model-06 NF-e 2.00 through the
// oldest window).
#include "SessaoImportacao.h"

#include "entry_notes/xml_import/GravacaoImportacao.h"
#include "entry_notes/xml_import/MotorImportacao.h"
#include "entry_notes/xml_import/TF_Nota_Entrada_DE_PARA_Produtos.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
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

#include <QDateEdit>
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
        banco_->execute(u"BEGIN"_s);
        for (const char* sql : kLembrados) banco_->execute(QString::fromUtf8(sql));
        frame::IniciaBiblioteca();
        frame::DataModule_Library->Data_Base.attach(banco_->handle());
    }
    void TearDown() override
    {
        frame::DataModule_Library->Data_Base.close();
        banco_->execute(u"ROLLBACK"_s);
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
        m.tela.edt_CategoriaEntrada = u"9181"_s;
        m.tela.edt_Data = u"10/12/2026"_s;
        m.buscaDeParaCategoria();
        EXPECT_EQ(m.RxMemoryData.recordCount(), 2);
        m.RxMemoryData.setRecNo(1);
        m.aplicaProduto(u"91501"_s);
        m.RxMemoryData.post();
        m.RxMemoryData.setRecNo(2);
        m.aplicaProduto(u"91503"_s);
        m.RxMemoryData.post();
        m.aplicaPesquisa(u"CfopPara"_s, u"1102"_s);
        m.aplicaPesquisa(u"IcmsPara"_s, u"090"_s);
        m.aplicaPesquisa(u"IpiPara"_s, u"053"_s);
        if (m.RxMemoryData[u"QuantidadeConvertida"_s].isNull()) {
            // The oldest form converts only through a registered conversion: KG of 91503 has
            // none, so the user types the stock quantity.
            m.RxMemoryData.edit();
            m.RxMemoryData[u"QuantidadeConvertida"_s].setValue(10.0);
            m.RxMemoryData.post();
        }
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
            j->motor().tela.edt_CategoriaEntrada = u"9181"_s;
            j->motor().tela.edt_Data = u"10/12/2026"_s;
            j->motor().buscaDeParaCategoria();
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
        EXPECT_EQ(Grava(*j).toStdString(), "") << caso;
        EXPECT_EQ(Caixas(ui), QStringList{}) << caso;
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
    EXPECT_EQ(Caixas(ui), QStringList{});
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
    m.tela.edt_CategoriaEntrada = u"9181"_s;
    m.tela.edt_Data = u"10/12/2026"_s;
    m.buscaDeParaCategoria();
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
    EXPECT_EQ(Caixas(ui), QStringList{});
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

} // namespace
