/*
 * Loads a supplier's XML document into an import engine's in-memory datasets and screen state, and
 * drives that engine through an interactive or an automatic run. The constructor takes the
 * generation's profile, defines the datasets and fills the replaceable step hooks. ExecutaWS then
 * reads the XML held in XMLDocument1, and CarregaDadosNotaFiscal, which refuses to run before it,
 * looks up the issuer, fills titles and referenced documents and sets the screen values. The entry
 * functions at the end keep that order and, for an automatic CT-e, go on to dates, category and
 * save. ImportacaoMultiCTeAtiva is state shared by the engines, held up by a nesting counter while
 * an automatic import runs.
 */
#include "entry_notes/xml_import/MotorImportacao.h"

#include "entry_notes/base/JanelasNotaEntrada.h"
#include "entry_notes/tax_rules/TF_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "frame/Rotinas.h"
#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/Messages.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::xml_import {

namespace {

// Number of EscopoImportacaoAutomatica objects alive. With two nested scopes it goes 1, 2, 1, 0,
// and ImportacaoMultiCTeAtiva falls back to false only at the final 0, so an inner import that
// ends does not switch the flag off for the outer one.
int profundidadeEscopo = 0;

// The issuer: by the caller's supplier when one is named, else by the document's CNPJ or CPF;
// the first row. The oldest form reads the entity alone.
const QString kEmitente = uR"(
SELECT e.id_entidade, e.nome, e.uf, e.codigo_entidade, f.codigo_fornecedor,
       COALESCE(f.natureza_estabelecimento, 0) AS natureza_estabelecimento,
       CASE WHEN COALESCE(e.simples_nacional, 0) = 1 THEN 2 WHEN COALESCE(c.consumidor_final, 0) = 1 THEN 1 ELSE 0 END
         AS enquadramento_cliente,
       CASE WHEN COALESCE(e.simples_nacional, 0) = 1 THEN 2 ELSE 0 END AS enquadramento_fornecedor
  FROM tulva_ven.entidade e
  LEFT JOIN tulva_mat.fornecedor f ON f.id_entidade = e.id_entidade
  LEFT JOIN tulva_fin.cliente c ON c.id_entidade = e.id_entidade
 WHERE CASE WHEN CAST(:fornecedor AS numeric) <> 0 THEN f.codigo_fornecedor = CAST(:codigo AS numeric)
            ELSE e.cpf_cnpj = CAST(:cnpj AS varchar) END
 ORDER BY e.id_entidade, f.codigo_fornecedor, c.codigo_cliente
 LIMIT 1)"_s;

// Run only for profiles with leEstadoEmpresa; a company without a row leaves UfDestinatario empty
// instead of stopping the load.
const QString kEstadoEmpresa = u"SELECT UF FROM TULVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"_s;

// Q_BuscaNotaEntrada: the company's entry note of an access key, with its model's code (the
// note's, else its category's).
const QString kBuscaNotaEntrada = uR"(
SELECT n.sequencial_nota_entrada, n.especie, n.serie, n.nota_entrada AS documento, n.data_emissao, n.valor_total,
       COALESCE(mn.codigo, mc.codigo) AS codigo_modelo_documento, n.chave_acesso_nfe, n.situacao
  FROM tulva_mat.nota_entrada n
  JOIN tulva_mat.categoria_nota_entrada t ON t.numero = n.sequencial_categoria_entrada
  LEFT JOIN tulva_fis.modelo_documento_efd mn ON mn.id_modelo_documento_efd = n.id_modelo_documento_efd
  LEFT JOIN tulva_fis.modelo_documento_efd mc ON mc.id_modelo_documento_efd = t.id_modelo_documento_efd
 WHERE n.codigo_empresa = CAST(:codigo_empresa AS numeric) AND n.chave_acesso_nfe = CAST(:chave_acesso AS varchar)
 ORDER BY n.sequencial_nota_entrada
 LIMIT 1)"_s;

// Q_BuscaNfe of the older forms: the company's own issued note of a key.
const QString kBuscaNfe = uR"(
SELECT data_emissao, serie, numero_documento
  FROM tulva_nfe.nota_fiscal
 WHERE chave_acesso = CAST(:chave_acesso AS varchar) AND codigo_empresa = CAST(:codigo_empresa AS numeric)
 ORDER BY id_nota_fiscal
 LIMIT 1)"_s;

// Turns a code from 0 to 4 into its text: 2 gives "Fabricante". A code outside the table keeps the
// text passed in as antes, so 7 leaves the previous description standing. The range test must grow
// with the table, since the code is used directly as its index.
QString textoNatureza(int codigo, const QString& antes)
{
    static const char* const kTextos[] = {"Nulo", "Distribuidor", "Fabricante", "Operador Logístico", "Importador"};
    return codigo >= 0 && codigo <= 4 ? QString::fromUtf8(kTextos[codigo]) : antes;
}

// Works like textoNatureza for codes 0 to 2, the values the CASE expressions of kEmitente can
// yield. The supplier's column yields just 0 or 2, so "Consumidor" can come from the customer's
// column alone.
QString textoEnquadramento(int codigo, const QString& antes)
{
    static const char* const kTextos[] = {"Nulo", "Consumidor", "Simples Nacional"};
    return codigo >= 0 && codigo <= 2 ? QString::fromUtf8(kTextos[codigo]) : antes;
}

// A null date becomes an empty text. Otherwise the format matches the one the document's own
// emission date uses, because both end up in the same text column of RxMemoryDocRelacionados.
QString dataTexto(const QVariant& v)
{
    return v.isNull() ? QString() : v.toDate().toString(u"dd/MM/yyyy"_s);
}

} // namespace

// Opening a scope raises the flag at once, so it has to exist before the engine is created: the
// engine's constructor looks at the counter to decide whether it may clear the flag.
EscopoImportacaoAutomatica::EscopoImportacaoAutomatica()
{
    ++profundidadeEscopo;
    ImportacaoMultiCTeAtiva = true;
}

// Being a destructor, this also runs when the import leaves by an exception, so a failed automatic
// import does not leave the flag raised.
EscopoImportacaoAutomatica::~EscopoImportacaoAutomatica()
{
    if (--profundidadeEscopo == 0) ImportacaoMultiCTeAtiva = false;
}

bool EscopoImportacaoAutomatica::aberto() { return profundidadeEscopo > 0; }

// Gives out the same query text that documentosReferenciados prepares for the newest form, with
// the parameters codigo_empresa and chave_acesso, so a lookup made elsewhere with it finds the
// same note.
QString MotorImportacao::sqlBuscaNotaEntrada() { return kBuscaNotaEntrada; }

// The profile is settled first because nearly every later step asks it something. Datasets are
// defined before handlers and rules are attached to them, and the hooks receive the engine as an
// argument, so a caller can replace one without touching the others.
MotorImportacao::MotorImportacao(Geracao geracao, platform::Connection& banco, QObject* parent)
    : QObject(parent), perfil_(xml_import::perfil(geracao)), banco_(banco)
{
    setObjectName(QString::fromLatin1(perfil_.classe));
    // An engine created on its own clears a flag left from before. Inside an automatic scope it
    // must not, because that scope raised the flag before creating the engine.
    if (perfil_.limpaImportacaoAutomatica && !EscopoImportacaoAutomatica::aberto()) ImportacaoMultiCTeAtiva = false;
    defineDatasets();
    if (perfil_.temDistribuicaoEOrdens) ligaRegrasDistribuicao();
    // The order grid's rows are the list: each post and delete rebuilds the lines.
    if (perfil_.listaOrdens == ListaOrdens::Grade) {
        // Attached after defineDatasets has opened the dataset, so defining it triggers no
        // rebuild; only later posts and deletes do.
        RxMemoryOrdemCompra.afterPost = [this](platform::Dataset&) { atualizaListaOrdemCompra(); };
        RxMemoryOrdemCompra.afterDelete = [this](platform::Dataset&) { atualizaListaOrdemCompra(); };
    }
    // The engine's own steps; a caller may put others in their place.
    passoTitulos = [](MotorImportacao& m, bool adiantamentos) { m.passoTitulosCarga(adiantamentos); };
    // Every form has the category step; the forms with automatic taxes decide them (the middle
    // one only when shown).
    edt_CategoriaEntradaExit = [](MotorImportacao& m) { m.categoriaEntradaExit(); };
    // For the other profiles this hook stays empty unless a caller sets it, which is why its
    // callers test it before the call.
    if (perfil_.impostoAutomatico)
        HabilitaDesabilitaImpostoEntradaAutomatico = [](MotorImportacao& m) { m.habilitaImpostoEntradaAutomatico(); };
    // The one save, its differences by the generation's profile.
    B_GravaClick = [](MotorImportacao& m) { m.gravaImportacao(); };
    // Every form writes its items and cost objects, as its profile says.
    gravaItens = [](MotorImportacao& m, double nota) { m.gravaItensNota(nota); };
    // The newer forms offer the item's entry tax rules: their shared view exists from here on.
    if (perfil_.regrasImposto) tax_rules::CriaRegrasImposto();
}

MotorImportacao::~MotorImportacao() = default;

// Builds every dataset's structure for the engine's generation. Fields are added before a dataset
// is opened, and a handler that must act on opening is attached before that too. Code that uses a
// field of one generation only has to check the generation or use findField, since the field does
// not exist in the others.
void MotorImportacao::defineDatasets()
{
    using T = platform::FieldType;
    // One field definition; tamanho counts for texts and is 0 for the other types.
    struct Campo {
        const char* nome;
        T tipo;
        int tamanho;
    };
    // Names the dataset, adds its fields in the given order and opens it. RxMemoryData and
    // RxMTitulos are not built with it, as they need handlers or extra fields between the
    // definition and the opening.
    auto define = [](platform::MemDataset& d, const char* nome, std::initializer_list<Campo> campos) {
        d.setObjectName(QString::fromLatin1(nome));
        for (const Campo& c : campos) d.addField(QString::fromLatin1(c.nome), c.tipo, c.tamanho);
        d.open();
    };
    // The item dataset: the newest form's fields; the older forms lack some (their profile's
    // generation says which).
    const Geracao g = perfil_.geracao;
    // Two flags cover three generations: a field for the middle and newest forms is added under
    // !v1, one for the newest alone under v3.
    const bool v3 = g == Geracao::V3, v1 = g == Geracao::V1;
    const std::initializer_list<Campo> itens = {
        {"ProdutoDe", T::String, 20},        {"ProdutoPara", T::String, 20},     {"ProdutoDescricao", T::String, 40},
        {"ProdutoQtde", T::Float, 0},        {"ProdutoUnitario", T::Float, 0},   {"ProdutoValor", T::Float, 0},
        {"CfopDe", T::String, 20},           {"CfopPara", T::String, 20},        {"IcmsDe", T::String, 20},
        {"IcmsPara", T::String, 20},         {"IpiDe", T::String, 20},           {"IpiPara", T::String, 20},
        {"CofinsDe", T::String, 20},         {"CofinsPara", T::String, 20},      {"AliquotaIPI", T::Float, 0},
        {"AliquotaIcms", T::Float, 0},       {"ReducaoIcms", T::Float, 0},       {"AliquotaPis", T::Float, 0},
        {"AliquotaCofins", T::Float, 0},     {"BaseCalculoIcms", T::Float, 0},   {"ValorIcms", T::Float, 0},
        {"BaseCalculoIcmsST", T::Float, 0},  {"AliquotaIcmsST", T::Float, 0},    {"ValorIcmsST", T::Float, 0},
        {"BaseCalculoIPI", T::Float, 0},     {"ValorIPI", T::Float, 0},          {"BaseCalculoPIS", T::Float, 0},
        {"ValorPIS", T::Float, 0},           {"BaseCalculoCofins", T::Float, 0}, {"ValorCofins", T::Float, 0},
        {"DescontoItem", T::Float, 0},       {"ValorFrete", T::Float, 0},        {"DespesasAcessorias", T::Float, 0},
        {"UnidadeMedida", T::String, 20},    {"DescricaoProdutoPara", T::String, 60}, {"UnidadeMaterial", T::String, 20},
        {"FatorConversao", T::Float, 0},     {"QuantidadeConvertida", T::Float, 0}, {"CodigoAlmoxarifado", T::Float, 0},
        {"AplicacaoDireta", T::Integer, 0}};
    // Fields the oldest form lacks. Both newer forms get them, placed after the common ones.
    const std::initializer_list<Campo> itensV2 = {{"AgruparMaterial", T::String, 20}, {"id_item", T::Integer, 0},
                                                  {"ProdutoValorLiquido", T::Float, 0}, {"QuantidadeCompra", T::Float, 0},
                                                  {"UnidadeEstoque", T::String, 20}, {"id_parametro_imp_ent_ICMS", T::Float, 0},
                                                  {"id_parametro_imp_ent_IPI", T::Float, 0}, {"id_parametro_imp_ent_PISCOFINS", T::Float, 0}};
    // Fields of the newest form alone, among them NotaRemessa, which the grouped copy further down
    // leaves out.
    const std::initializer_list<Campo> itensV3 = {{"NotaRemessa", T::Integer, 0}, {"SequencialNotaSaida", T::Integer, 0},
                                                  {"QtdeCxPc", T::Integer, 0}, {"FORMATO_ICMS_ST_RETIDO", T::Float, 0},
                                                  {"BASE_CALCULO_ICMS_ST_RETIDO", T::Float, 0}, {"ALIQUOTA_ICMS_ST_RETIDO", T::Float, 0},
                                                  {"ALIQUOTA_RED_ICMS_ST_RETIDO", T::Float, 0}, {"VALOR_ICMS_ST_RETIDO", T::Float, 0}};
    RxMemoryData.setObjectName(u"RxMemoryData"_s);
    for (const Campo& c : itens) RxMemoryData.addField(QString::fromLatin1(c.nome), c.tipo, c.tamanho);
    if (!v1)
        for (const Campo& c : itensV2) RxMemoryData.addField(QString::fromLatin1(c.nome), c.tipo, c.tamanho);
    if (v3)
        for (const Campo& c : itensV3) RxMemoryData.addField(QString::fromLatin1(c.nome), c.tipo, c.tamanho);
    // How the grid shows the item's amounts and quantities.
    const std::pair<const char*, const char*> kFormatos[] = {
        {"ProdutoQtde", "#,###,##0.00"},          {"ProdutoUnitario", "###,###,###,##0.00"},
        {"ProdutoValor", "###,###,###,##0.00"},   {"ProdutoValorLiquido", "###,###,###,##0.00"},
        {"QuantidadeConvertida", "#,0.000"},      {"QuantidadeCompra", "#,0.000"}};
    // findField is used instead of the index operator because ProdutoValorLiquido and
    // QuantidadeCompra do not exist in the oldest form; there the pointer is null and the format
    // is skipped.
    for (const auto& [campo, formato] : kFormatos)
        if (platform::Field* f = RxMemoryData.findField(QString::fromLatin1(campo))) f->displayFormat = QString::fromLatin1(formato);
    // RxMemoryDataAfterOpen: the rates with two digits at least; the newest form shows the PIS and
    // COFINS rates with four decimals, the older ones all four rates with two.
    RxMemoryData.afterOpen = [v3](platform::Dataset& d) {
        // Captured by value in the handler, v3 outlives this method, as the handler has to work
        // again whenever the dataset is reopened. A rate of 1.65 shows four decimals in the newest
        // form, as 01.6500, and two in the older ones, as 01.65.
        const QString pisCofins = v3 ? u",00.0000"_s : u",00.00"_s;
        d[u"AliquotaIcms"_s].displayFormat = d[u"AliquotaIPI"_s].displayFormat = u",00.00"_s;
        d[u"AliquotaPis"_s].displayFormat = d[u"AliquotaCofins"_s].displayFormat = pisCofins;
    };
    // RxMemoryDataNewRecord: a new row's rates start at 0.
    RxMemoryData.onNewRecord = [](platform::Dataset& d) {
        // Only these five rates get a 0; other amounts, ReducaoIcms included, stay as a new row
        // leaves them until some step sets them.
        for (const QString& f : {u"AliquotaIPI"_s, u"AliquotaPis"_s, u"AliquotaCofins"_s, u"AliquotaIcms"_s, u"AliquotaIcmsST"_s})
            d[f].setValue(0.0);
    };
    // Opened only now, so that the afterOpen handler above is already in place for this first
    // opening.
    RxMemoryData.open();
    ligaRegrasItens();
    ligaRegrasProduto();
    // RxMemoryDataAux, the save's grouped items: the item's fields but the grouping mark and the
    // remittance note, the material's name as 40 characters, no display formats.
    RxMemoryDataAux.setObjectName(u"RxMemoryDataAux"_s);
    // The copy's structure is derived from RxMemoryData as it stands here, so the generation's
    // extra fields come along and a field added to the lists above reaches the copy too. This loop
    // must therefore stay after those additions.
    for (const QString& nome : RxMemoryData.fieldNames()) {
        if (nome == u"AgruparMaterial"_s || nome == u"NotaRemessa"_s) continue;
        const platform::Field& f = RxMemoryData[nome];
        // The description has 60 characters in RxMemoryData and 40 here, so a row's text of 41 or
        // more characters does not fit the copy whole. Other fields keep their type and size.
        RxMemoryDataAux.addField(nome, f.type(), nome == u"DescricaoProdutoPara"_s ? 40 : f.size());
    }
    RxMemoryDataAux.open();
    RxMTitulos.setObjectName(u"RxMTitulos"_s);
    for (const Campo& c : std::initializer_list<Campo>{{"Fornecedor", T::Float, 0}, {"RazaoSocial", T::String, 100},
                                                       {"NumeroDuplicata", T::String, 7}, {"Valor", T::Float, 0},
                                                       {"Sequencial", T::Integer, 0}, {"DataVencimento", T::Date, 0},
                                                       {"Aprovado", T::Integer, 0}})
        RxMTitulos.addField(QString::fromLatin1(c.nome), c.tipo, c.tamanho);
    // Added before RxMTitulos is opened. Outside the newest form Adiantamento, SequencialTitulo
    // and AdiantamentoDescricao do not exist, so steps shared by the generations must not touch
    // them unconditionally.
    if (v3) {
        // The supplier advances attached to the note (the newest form): the advance's own title
        // and its "Observação", which the title step computes.
        RxMTitulos.addField(u"Adiantamento"_s, T::Integer);
        RxMTitulos.addField(u"SequencialTitulo"_s, T::Float);
        // A calculated field: its text comes from the handler below, from the row's Adiantamento
        // value, and is not to be assigned by other code.
        RxMTitulos.addCalcField(u"AdiantamentoDescricao"_s, T::String, 40);
        // RxMTitulosCalcFields: the "Observação" of an advance row.
        RxMTitulos.onCalcFields = [](platform::Dataset& d) {
            d[u"AdiantamentoDescricao"_s].setValue(d[u"Adiantamento"_s].asInteger() == 1 ? u"Adiantamento"_s : QString());
        };
        // RxMTitulosNewRecord: a new row is no advance and has no order number yet.
        RxMTitulos.onNewRecord = [](platform::Dataset& d) {
            // With Adiantamento at 0 the calculated description of a fresh row is empty; a step
            // that adds an advance has to set it to 1 itself.
            d[u"Adiantamento"_s].setValue(0);
            d[u"Sequencial"_s].setValue(0);
        };
        RxMTitulos[u"Fornecedor"_s].onChange = [this](platform::Field&) { fornecedorDoTitulo(); };
    }
    RxMTitulos[u"Valor"_s].displayFormat = u"###,###,###,##0.00"_s;
    RxMTitulos.open();
    // DataEmissao and Valor are texts, because they show what the document says, and a date there
    // can be incomplete. The field names, sequencial_nota_enbtrada with its spelling included, are
    // looked up literally in documentosReferenciados, so both places must change together.
    define(RxMemoryDocRelacionados, "RxMemoryDocRelacionados",
           {{"Nota", T::Float, 0}, {"DataEmissao", T::String, 100}, {"especie", T::String, 7}, {"serie", T::String, 19},
            {"chaveacesso", T::String, 44}, {"Mod", T::String, 20}, {"Valor", T::String, 20},
            {"NotaEntradaNaoEncontrada", T::Integer, 0}, {"sequencial_nota_enbtrada", T::Float, 0}});
    // Every change of a referenced document's number runs the title handler.
    RxMemoryDocRelacionados[u"Nota"_s].onChange = [this](platform::Field&) {
        // The hook is looked up when the change happens, not when the handler is attached, so a
        // caller may set or replace it after construction. While it is empty, a change does
        // nothing more.
        if (RxMTitulosfornecedorChange) RxMTitulosfornecedorChange(*this);
    };
    // The cost distribution and its working copy, and the purchase orders: the oldest form has
    // neither; the middle one keeps only the order's number.
    RxMDistribuicaoCusto.setObjectName(u"RxMDistribuicaoCusto"_s);
    // The three datasets get their names in each generation, but without temDistribuicaoEOrdens
    // they receive no fields here and are not opened, which is why the load empties them only
    // under the same condition.
    RxMDistribuicaoCustoAux.setObjectName(u"RxMDistribuicaoCustoAux"_s);
    RxMemoryOrdemCompra.setObjectName(u"RxMemoryOrdemCompra"_s);
    if (perfil_.temDistribuicaoEOrdens) {
        const std::initializer_list<Campo> distribuicao = {
            {"CodigoContaContabil", T::Float, 0}, {"ContaContabil", T::String, 100}, {"CodigoObjetoCusto", T::String, 7},
            {"ObjetoCusto", T::String, 19},       {"Valor", T::Float, 0},            {"ProdutoPara", T::String, 20},
            {"CodigoAlmoxarifado", T::Float, 0},  {"id_item", T::Integer, 0}};
        // Both datasets get the same list, so a row of one fits the other field by field.
        define(RxMDistribuicaoCusto, "RxMDistribuicaoCusto", distribuicao);
        define(RxMDistribuicaoCustoAux, "RxMDistribuicaoCustoAux", distribuicao);
        if (v3)
            define(RxMemoryOrdemCompra, "RxMemoryOrdemCompra",
                   {{"NUMERO_ORDEM_COMPRA", T::String, 15}, {"ANO_ORDEM_COMPRA", T::Float, 0}, {"CODIGO_EMPENHO", T::Float, 0},
                    {"PRAZO_PAGAMENTO", T::String, 40}});
        else
            define(RxMemoryOrdemCompra, "RxMemoryOrdemCompra", {{"NUMERO_ORDEM_COMPRA", T::String, 15}});
    }
    // Defined and opened for each generation, although the load empties this dataset and
    // RxMemoryOcAnimais only when the profile has temBoletinsOcorrencia.
    define(RxMemoryBO, "RxMemoryBO",
           {{"ID_BOLETIM_OCORRENCIA_DEV", T::Float, 0}, {"DATA", T::DateTime, 0}, {"SEQUENCIAL_PEDIDO", T::Float, 0},
            {"DESC_RECEPCAO_FISICA", T::String, 3}, {"NF", T::Float, 0}, {"TIPO_DEVOLUCAO", T::String, 8}});
    define(RxMemoryOcAnimais, "RxMemoryOcAnimais",
           {{"ID_NOTA_ENTRADA_ORD_COMP_GADO", T::Float, 0}, {"SEQUENCIAL_NOTA_ENTRADA", T::Float, 0},
            {"ID_ORDEM_COMPRA_GADO", T::Float, 0}, {"PECUARISTA", T::String, 100}, {"PROPRIEDADE", T::String, 40},
            {"VALOR_TOTAL", T::Float, 0}});
    // Only defined here; the load opens and fills it when the profile asks for it.
    Q_FormatoST.setObjectName(u"Q_FormatoST"_s);
    Q_FormatoST.addField(u"ID"_s, T::Float);
    Q_FormatoST.addField(u"DESCRICAO"_s, T::String, 60);
    define(Q_ParametrosMateriais, "Q_ParametrosMateriais", {{"codigo_tipo_ligacao", T::String, 2}, {"codigo_grupo_tensao", T::String, 2}});
}

// Drops the rows by closing and reopening while the field definitions stay. For RxMemoryData the
// reopening also runs its afterOpen, which sets the rate formats again.
void MotorImportacao::esvazia(platform::MemDataset& d)
{
    d.close();
    d.open();
}

// Reads XMLDocument1, so the caller sets that first. A document already read may be handed in as
// jaLido to spare a second reading. The results are gathered in locals and stored in the members
// only at the end, so a reading that throws leaves the engine with the document it had.
void MotorImportacao::ExecutaWS(const QString& sEspecie, std::shared_ptr<const platform::SupplierDocument> jaLido)
{
    const TipoDocumento tipo = tipoDoEspecie(sEspecie);
    const platform::SupplierDocumentKind tipoXml = tipo == TipoDocumento::NFe ? platform::SupplierDocumentKind::NFe : platform::SupplierDocumentKind::CTe;
    // jaLido is taken over only if it is of the requested kind and was read from exactly the text
    // now in XMLDocument1. A null pointer, another kind or a differing text leads to a new
    // reading, so documento_ always matches the text the engine holds.
    std::shared_ptr<const platform::SupplierDocument> lido = jaLido && jaLido->kind == tipoXml && jaLido->text == XMLDocument1
        ? std::move(jaLido)
        : std::make_shared<platform::SupplierDocument>(platform::readSupplierDocument(XMLDocument1, tipoXml));
    // Must come before the move in the next statement, after which lido is empty.
    DocumentoLido cabecalho = leDocumento(lido->document->root(), tipo, perfil_.geracao);
    documento_ = std::move(lido);
    lido_ = std::move(cabecalho);
    CNPJEmitente = lido_.cabecalho.CNPJEmitente;
    CNPJDestinatario = lido_.cabecalho.CNPJDestinatario;
}

// The tax hook comes before the load and the panel is hidden after it, so whatever the load did to
// the panel is overridden.
void MotorImportacao::FormShow()
{
    if (perfil_.impostoAutomatico && HabilitaDesabilitaImpostoEntradaAutomatico) HabilitaDesabilitaImpostoEntradaAutomatico(*this);
    CarregaDadosNotaFiscal();
    tela.pnlDocRefNaoEncontrado = false;
}

// Fills the whole form from the header ExecutaWS stored. It may run again on the same engine:
// datasets, title counter and category are reset first, so rows of an earlier load do not pile up.
// The issuer comes before the titles and the referenced documents, so those steps find the
// supplier codes already set.
void MotorImportacao::CarregaDadosNotaFiscal()
{
    if (!documento_) throw platform::Error(u"Nenhum documento XML carregado para importação."_s);
    notaEntregue = 0; // a document loaded again may be saved again
    // The kind is taken from nEspecie here but from the argument in ExecutaWS. The two have to
    // agree, or the header of one kind would be shown with the panels of the other; the entry
    // functions below give both the same text.
    const bool nfe = nEspecie == u"NFE"_s;
    // 1.
    if (perfil_.abreFormatoST) {
        Q_FormatoST.close();
        Q_FormatoST.open();
        // The first row has a null ID and an empty text, so the list offers a choice that stands
        // for no value at all.
        const std::pair<QVariant, const char*> kFormatos[] = {
            {QVariant(), ""}, {1, "ICMS Retido por ST"}, {2, "ICMS/ST Apurado no Momento da Entrada no Estabelecimento"}};
        for (const auto& [id, texto] : kFormatos) {
            Q_FormatoST.append();
            Q_FormatoST[u"ID"_s].setValue(id);
            Q_FormatoST[u"DESCRICAO"_s].setValue(QString::fromUtf8(texto));
            Q_FormatoST.post();
        }
        // Appending leaves the cursor on the last row; this returns it to the blank one.
        Q_FormatoST.first();
    }
    // Reset before the title step further down, so the numbering of a repeated load starts at 1
    // again.
    contadorTitulos = 1;
    tela.edt_CategoriaEntrada.clear();
    if (perfil_.limpaDatasNaCarga) tela.edt_DataEmi.clear();
    // 2.
    TipoDocumentoImportado = nfe ? u"NFe"_s : u"CTe"_s;
    tela.alturaGrade = nfe ? perfil_.alturaGradeNFe : perfil_.alturaGradeCTe;
    tela.pTituloPagar = !nfe;
    // Only the oldest and middle forms show these controls, and only for an NF-e.
    tela.controlesOrdemCompra = perfil_.geracao != Geracao::V3 && nfe;
    // 3.
    esvazia(RxMemoryData);
    if (perfil_.temDistribuicaoEOrdens) esvazia(RxMDistribuicaoCusto), esvazia(RxMemoryOrdemCompra);
    if (perfil_.temBoletinsOcorrencia) esvazia(RxMemoryBO), esvazia(RxMemoryOcAnimais);
    esvazia(Q_ParametrosMateriais);
    {
        // The company's parameters are copied into the in-memory dataset row by row; a company
        // without any leaves it open and empty.
        const platform::Result p = banco_.exec(
            u"SELECT codigo_tipo_ligacao, codigo_grupo_tensao FROM tulva_mat.parametro_materiais WHERE codigo_empresa = CAST(:codigo_empresa AS numeric)"_s,
            {{u"codigo_empresa"_s, CodigoEmpresa}});
        for (int r = 0; r < p.rowCount(); ++r) {
            Q_ParametrosMateriais.append();
            Q_ParametrosMateriais[u"codigo_tipo_ligacao"_s].setValue(p.value(r, 0));
            Q_ParametrosMateriais[u"codigo_grupo_tensao"_s].setValue(p.value(r, 1));
            Q_ParametrosMateriais.post();
        }
    }
    // 4. The header was read with the document (ExecutaWS) for this kind.
    tela.btnPreview = nfe;
    tela.grpDocReferenciados = !nfe;
    // 5. and 6.
    leEmitente();
    // 7.
    if (perfil_.leEstadoEmpresa) {
        const platform::Result e = banco_.exec(kEstadoEmpresa, {{u"CODIGO_EMPRESA"_s, CodigoEmpresa}});
        UfDestinatario = e.rowCount() ? e.value(0, 0).toString() : QString();
    }
    // 8.
    tela.L_Documento = lido_.cabecalho.NumeroNota;
    tela.L_Valor = lido_.cabecalho.ValorTotal;
    // 9. (read with the header) 10.
    RxMTitulos.close();
    // Emptied before the title step runs, which then starts from no rows.
    RxMTitulos.open();
    RxMemoryDocRelacionados.close();
    RxMemoryDocRelacionados.open();
    if (passoTitulos) passoTitulos(*this, perfil_.adiantamentos);
    // 11.
    if (!nfe) documentosReferenciados();
    // 12.
    Confere = true;
    // 13.
    if (perfil_.preenchimentoEColunas) {
        tela.lbPreenchimento = faltaPreenchimento(tela.edt_Data, tela.edt_CategoriaEntrada);
        if (HabilitaDesabilitaColunasImpostoAuto) HabilitaDesabilitaColunasImpostoAuto(*this);
    }
}

// Finds the issuer's entity and sets the supplier codes, state and descriptions the later steps
// use. codigo_fornecedor is both input and result: 0 searches by the document's CNPJ, while 1500
// searches for supplier 1500 whatever the CNPJ says. With consultaCompleta, the code found is
// therefore what a repeated load searches by.
void MotorImportacao::leEmitente()
{
    // The same value goes in twice: as fornecedor it picks the branch of the query's CASE, as
    // codigo it is the value compared.
    const platform::Result r = banco_.exec(
        kEmitente, {{u"fornecedor"_s, codigo_fornecedor}, {u"codigo"_s, codigo_fornecedor}, {u"cnpj"_s, lido_.cabecalho.CNPJEmitente}});
    // The profile decides between an error for the caller and a message followed by a silent
    // abort. Either way control must not get past this block, because the lines below read row 0.
    if (r.rowCount() == 0) {
        if (perfil_.entidadeAusenteLevanta) throw platform::Error(u"Entidade não cadastrada"_s);
        platform::Messages::informacao(u"Entidade não cadastrada"_s, u"Importação XML"_s);
        platform::abortSilently();
    }
    IdEntidade = r.value(0, u"id_entidade"_s).toDouble();
    UF = r.value(0, u"uf"_s).toString();
    tela.L_Remetente = r.value(0, u"nome"_s).toString();
    if (perfil_.consultaCompleta) {
        // The supplier table is left-joined, so an entity that is no supplier has a null code,
        // turned into 0 here. The 4 is the position of codigo_fornecedor in the query's column
        // list, counted from 0, and must follow any change to that list.
        codFornec = r.isNull(0, 4) ? 0 : r.value(0, u"codigo_fornecedor"_s).toDouble();
        NaturezaEstabelecimento = r.value(0, u"natureza_estabelecimento"_s).toInt();
        // The query tests simples_nacional first, so an entity that is also a final consumer gets
        // 2, not 1.
        EnquadramentoCliente = r.value(0, u"enquadramento_cliente"_s).toInt();
        EnquadramentoFornecedor = r.value(0, u"enquadramento_fornecedor"_s).toInt();
        NaturezaEstabelecimentoDescricao = textoNatureza(NaturezaEstabelecimento, NaturezaEstabelecimentoDescricao);
        EnquadramentoClienteDescricao = textoEnquadramento(EnquadramentoCliente, EnquadramentoClienteDescricao);
        EnquadramentoFornecedorDescricao = textoEnquadramento(EnquadramentoFornecedor, EnquadramentoFornecedorDescricao);
    } else {
        // Without the full query the entity's id serves as the supplier code, and the nature and
        // classification members keep their values.
        codFornec = IdEntidade;
    }
    codigo_fornecedor = codFornecNf = codFornec;
    // The emission date as read is fixed; without one ("//") it is the user's to type. A date
    // whose characters form no day of the calendar is left out the same way, so that the load
    // goes on and the user types the date, rather than a box holding a date that is none.
    if (QDate::fromString(lido_.cabecalho.DataEmissao, u"dd/MM/yyyy"_s).isValid()) {
        // "05/03/2024" passes and locks the box, while "//" and "31/02/2024" both fail the
        // calendar check and leave it open for typing.
        tela.edt_DataEmi = lido_.cabecalho.DataEmissao;
        tela.edt_DataEmiHabilitado = false;
    } else {
        tela.edt_DataEmiHabilitado = true;
    }
}

// Makes one row per document the CT-e refers to, starting with the values cut from the document
// and overwriting them with those of the note found by key. The newest form looks among the
// company's entry notes, the older ones among the notes it issued itself.
void MotorImportacao::documentosReferenciados()
{
    const bool v3 = perfil_.geracao == Geracao::V3;
    // Prepared once and executed for each document with its own key.
    auto busca = banco_.prepare(v3 ? kBuscaNotaEntrada : kBuscaNfe);
    for (const DocumentoReferenciado& d : lido_.referenciados) {
        RxMemoryDocRelacionados.append();
        auto campo = [&](const char* nome) -> platform::Field& { return RxMemoryDocRelacionados[QString::fromLatin1(nome)]; };
        campo("chaveacesso").setValue(d.chave);
        campo("serie").setValue(d.serie);
        campo("Mod").setValue(d.modelo);
        campo("especie").setValue(d.especie);
        campo("DataEmissao").setValue(d.dataEmissao);
        // Skipped when the document gives no value, so the field stays unset rather than holding
        // an empty text.
        if (!d.valor.isEmpty()) campo("Valor").setValue(d.valor);
        // The row's number is written once: the note found, else what the document gives.
        QVariant nota = d.nota.isEmpty() ? QVariant() : QVariant(d.nota.toDouble());
        if (v3) {
            const platform::Result n = busca->exec({{u"chave_acesso"_s, d.chave}, {u"codigo_empresa"_s, CodigoEmpresa}});
            if (n.rowCount()) {
                campo("DataEmissao").setValue(dataTexto(n.value(0, u"data_emissao"_s)));
                campo("serie").setValue(n.value(0, u"serie"_s));
                nota = n.value(0, u"documento"_s);
                campo("Mod").setValue(n.value(0, u"codigo_modelo_documento"_s));
                campo("Valor").setValue(n.value(0, u"valor_total"_s).toString());
                campo("especie").setValue(n.value(0, u"especie"_s));
                campo("sequencial_nota_enbtrada").setValue(n.value(0, u"sequencial_nota_entrada"_s));
                campo("NotaEntradaNaoEncontrada").setValue(0);
            } else {
                // Marks a row with no entry note: the flag is 1 and the note's sequence 0, while
                // number, series, model and date remain those of the document.
                campo("NotaEntradaNaoEncontrada").setValue(1);
                campo("sequencial_nota_enbtrada").setValue(0);
            }
        } else if (d.origem != DocumentoReferenciado::Origem::NotaPapel) {
            // Paper notes do not get here, so in the older forms their rows always keep the
            // document's values.
            const platform::Result n = busca->exec({{u"chave_acesso"_s, d.chave}, {u"codigo_empresa"_s, CodigoEmpresa}});
            if (n.rowCount()) {
                campo("DataEmissao").setValue(dataTexto(n.value(0, u"data_emissao"_s)));
                campo("serie").setValue(n.value(0, u"serie"_s));
                nota = n.value(0, u"numero_documento"_s);
            }
        }
        // Assigning Nota fires the onChange handler set in defineDatasets. Writing it once and
        // last means the handler runs a single time and finds the row's other fields filled;
        // without any number it is not assigned at all.
        if (nota.isValid()) campo("Nota").setValue(nota);
        RxMemoryDocRelacionados.post();
    }
    RxMemoryDocRelacionados.first();
}

// Runs an import with a user at the screen. The settings and the text go in before ExecutaWS,
// conferencias can check the document read before anything is shown, and an exception from either
// stops the import there. When mostra is given it replaces FormShow, so the load is then up to it.
void ImportacaoInterativa(MotorImportacao& motor, const AjustesImportacao& ajustes, const QByteArray& texto,
                          const std::function<void(MotorImportacao&)>& conferencias,
                          const std::function<void(MotorImportacao&)>& mostra)
{
    motor.CodigoEmpresa = ajustes.empresa;
    motor.nEspecie = ajustes.especie;
    motor.nChaveAcesso = ajustes.chave;
    motor.UfEmpresa = ajustes.ufEmpresa;
    // A supplier of 0 leaves the engine's own code as it is; if that is 0 too, leEmitente goes by
    // the document's CNPJ.
    if (ajustes.fornecedor != 0) motor.codigo_fornecedor = ajustes.fornecedor;
    motor.XMLDocument1 = texto;
    motor.ExecutaWS(ajustes.especie);
    if (conferencias) conferencias(motor);
    if (mostra) mostra(motor);
    else motor.FormShow();
}

void ImportacaoAutomaticaCTe(const std::function<std::unique_ptr<MotorImportacao>(Geracao)>& cria,
                             const AjustesImportacao& ajustes, const QByteArray& texto, const AjustesMultiCte& multiCte,
                             platform::Connection& banco)
{
    // Owns the engine for the length of the call. It is declared outside the inner function, so
    // the engine is still alive when that function's scope object closes, and is destroyed
    // afterwards.
    std::unique_ptr<MotorImportacao> motor;
    const std::function<MotorImportacao&(Geracao)> abre = [&](Geracao g) -> MotorImportacao& {
        motor = cria(g);
        return *motor;
    };
    // abre has exactly the function type of the other overload, so this calls that one and does
    // not recurse.
    ImportacaoAutomaticaCTe(abre, ajustes, texto, multiCte, banco);
}

// Imports one CT-e from reading to saving without a user, making the calls a user's actions on the
// form would trigger. The engine comes from abre and stays owned by the caller, so it can be
// inspected after the save. An exception at any step ends the import before B_GravaClick.
void ImportacaoAutomaticaCTe(const std::function<MotorImportacao&(Geracao)>& abre, const AjustesImportacao& ajustes,
                             const QByteArray& texto, const AjustesMultiCte& multiCte, platform::Connection& banco)
{
    // Has to be opened before abre is called: an engine constructed outside a scope would clear
    // ImportacaoMultiCTeAtiva.
    EscopoImportacaoAutomatica escopo;
    // The CT-e's version names the form: 3.00 and 4.00 the newest. It comes from the one hardened
    // reading, which the engine then takes over: a text over the limit or refused otherwise is
    // never parsed to learn its version.
    const auto lido = std::make_shared<const platform::SupplierDocument>(
        platform::readSupplierDocument(texto, platform::SupplierDocumentKind::CTe));
    // Version "3.00" or "4.00" leads to V3 and any other text, such as "2.00", to V2; V1 is never
    // chosen here.
    const Geracao geracao = lido->version == u"3.00"_s || lido->version == u"4.00"_s ? Geracao::V3 : Geracao::V2;
    MotorImportacao* motor = &abre(geracao);
    motor->CodigoEmpresa = ajustes.empresa;
    motor->nEspecie = u"CTE"_s;
    motor->nChaveAcesso = ajustes.chave;
    motor->UfEmpresa = ajustes.ufEmpresa;
    if (ajustes.fornecedor != 0) motor->codigo_fornecedor = ajustes.fornecedor;
    motor->XMLDocument1 = texto;
    // XMLDocument1 holds the very text lido was read from and the kind is the same, so ExecutaWS
    // takes the document over without parsing it again.
    motor->ExecutaWS(u"CTE"_s, lido);
    // The newest form is loaded without FormShow, running the tax hook and the load directly; here
    // the hook depends only on being set, not on the profile as in FormShow.
    if (geracao == Geracao::V3) {
        if (motor->HabilitaDesabilitaImpostoEntradaAutomatico) motor->HabilitaDesabilitaImpostoEntradaAutomatico(*motor);
        motor->CarregaDadosNotaFiscal();
    } else {
        motor->FormShow();
    }
    // Dates and category are written after the load because the load itself sets the emission date
    // and clears the category; set earlier, they would be lost. A valid multiCte.emissao fills
    // both date boxes, otherwise the emission date comes from the document and the entry date from
    // the server's clock.
    if (multiCte.emissao.isValid()) {
        motor->tela.edt_DataEmi = motor->tela.edt_Data = multiCte.emissao.toString(u"dd/MM/yyyy"_s);
    } else {
        motor->tela.edt_DataEmi = motor->cabecalho().DataEmissao;
        motor->tela.edt_Data = frame::DataServidor(banco).date().toString(u"dd/MM/yyyy"_s);
    }
    motor->tela.edt_CategoriaEntrada = QString::number(multiCte.categoria);
    // Stands for the user leaving the category box, so it must follow the assignment of the
    // category.
    if (motor->edt_CategoriaEntradaExit) motor->edt_CategoriaEntradaExit(*motor);
    if (geracao == Geracao::V3) {
        // Set after the category step and before the save, so only the steps from here on see
        // these values.
        motor->MultiCte_CONTA = multiCte.conta;
        motor->MultiCte_OBJETO_CUSTO = multiCte.objetoCusto;
        motor->MultiCte_DESCR_CONTA_CONTABIL_MC = multiCte.descricaoConta;
        motor->MultiCte_DESCR_OBJETO_CUSTO_MC = multiCte.descricaoObjetoCusto;
    }
    // Comes last, as the save works on the dates, category and cost values set above.
    if (motor->B_GravaClick) motor->B_GravaClick(*motor);
}

} // namespace tulva::entry_notes::xml_import
