// The newest form's save (B_GravaClick): the checks before the unit, the unit of work with its
// failure wrapping, the advisory lock of the access key, the header with its links and stored
// document, the item preparation with the remembered mappings, and the call points of the items,
// titles and finish, as one ordered list of phases.
#include "entry_notes/base/ChaveAcessoNotaEntrada.h"
#include "entry_notes/base/JanelasNotaEntrada.h"
#include "entry_notes/xml_import/GravacaoImportacao.h"
#include "entry_notes/xml_import/MotorImportacao.h"
#include "entry_notes/xml_import/TF_Dados_XML_Novo.h"
#include "frame/Rotinas.h"
#include "frame/Texto.h"
#include "platform/Abort.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"

#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::xml_import {

namespace {

const char* const kCategoriaExigeOrdemCompra =
    "SELECT CT.OBRIGATORIO_ORDEM_COMPRA FROM TULVA_MAT.CATEGORIA_NOTA_ENTRADA CT WHERE CT.NUMERO = "
    "CAST(:CATEGORIA_ENTRADA AS numeric)";

// Whether the typed contract is one of the supplier's with a pending value.
const char* const kContratoDoFornecedor = R"(
SELECT 1
  FROM tulva_fin.contrato c
 WHERE c.id_contrato = CAST(:id_contrato AS numeric) AND c.codigo_fornecedor = CAST(:codigo_fornecedor AS numeric)
   AND (SELECT sum(a.valor) FROM tulva_mat.v_parcela_contrato_aberta a WHERE a.id_contrato = c.id_contrato) > 0)";

// Q_InsereNotaEntrada: the note's header.
const char* const kInsereNotaEntrada = R"(
INSERT INTO tulva_mat.nota_entrada (
  sequencial_nota_entrada, codigo_fornecedor, codigo_cliente, codigo_empresa, nota_entrada, serie, especie, data_emissao,
  data_entrada, despesas_acessorias, valor_total, descontos, total_produtos, senha, conferida, base_icms, aliquota_icms,
  valor_icms, isentos_icms, outras_icms, base_ipi, aliquota_ipi, valor_ipi, isentos_ipi, outras_ipi, frete, situacao,
  valor_transferido, sequencial_categoria_entrada, usuario, tipo_frete, peso_bruto, peso_liquido, especie_volumes,
  data_livro, substituicao_icms, origem, uf, complemento, valor_servico, impressao_base_icms, placa_veiculo, codigo_indice,
  necessita_ajuste_manual, chave_acesso_nfe, uf_placa, acerto_pessoa_juridica, valor_imposto_importacao,
  id_modelo_documento_efd, sequencial_condicao_pagamento, importada, codigo_tipo_ligacao, codigo_grupo_tensao,
  origem_frete, destino_frete, id_modalidade_transporte, id_contrato, vencimento_parcela)
VALUES (
  CAST(:sequencial_nota_entrada AS numeric), CAST(:codigo_fornecedor AS numeric), CAST(:codigo_cliente AS numeric),
  CAST(:codigo_empresa AS numeric), CAST(:nota_entrada AS numeric), CAST(:serie AS varchar), CAST(:especie AS varchar),
  CAST(:data_emissao AS date), CAST(:data_entrada AS timestamp), CAST(:despesas_acessorias AS numeric),
  CAST(:valor_total AS numeric), CAST(:descontos AS numeric), CAST(:total_produtos AS numeric),
  nextval('tulva_mat.sq_senha_nota'), 'N', 0, 0, 0, 0, 0, 0, 0, CAST(:valor_ipi AS numeric), 0, 0, CAST(:frete AS numeric),
  'A', 0, CAST(:sequencial_categoria_entrada AS numeric), CAST(:usuario AS varchar), CAST(:tipo_frete AS varchar),
  CAST(:peso_bruto AS numeric), CAST(:peso_liquido AS numeric), CAST(:especie_volumes AS varchar), CAST(:data_livro AS date),
  CAST(:substituicao_icms AS numeric), 'M', CAST(:uf AS varchar), 0, CAST(:valor_servico AS numeric), 0,
  CAST(:placa_veiculo AS varchar), 1, 0, CAST(:chave_acesso_nfe AS varchar), CAST(:uf_placa AS varchar), 0, 0,
  COALESCE((SELECT m.id_modelo_documento_efd FROM tulva_fis.modelo_documento_efd m WHERE m.codigo = CAST(:modelo AS varchar)
             ORDER BY m.id_modelo_documento_efd LIMIT 1), 0),
  NULL, 1, CAST(:codigo_tipo_ligacao AS varchar), CAST(:codigo_grupo_tensao AS varchar),
  (SELECT c.id_cidade FROM tulva_fin.cidade c WHERE c.codigo_municipio_ibge = CAST(:ibge_origem AS numeric)
    ORDER BY c.id_cidade LIMIT 1),
  (SELECT c.id_cidade FROM tulva_fin.cidade c WHERE c.codigo_municipio_ibge = CAST(:ibge_destino AS numeric)
    ORDER BY c.id_cidade LIMIT 1),
  CAST(:id_modalidade_transporte AS numeric), CAST(:id_contrato AS numeric), CAST(:vencimento_parcela AS timestamp)))";

// The cattle orders' links, each order once.
const char* const kInsereOrdensAnimais = R"(
INSERT INTO tulva_mat.nota_entrada_ordem_compra_gado (id_nota_entrada_ord_comp_gado, sequencial_nota_entrada, id_ordem_compra_gado)
SELECT nextval('tulva_mat.sq_nota_entrada_ord_comp_gado'), CAST(:nota AS numeric), o.id
  FROM (SELECT DISTINCT unnest(CAST(:ordens AS numeric[])) AS id) o
 ORDER BY o.id)";

// boletimPedidoVendaCartao: an occurrence report of the note from an order paid by card.
const char* const kBoletimPedidoCartao = R"(
SELECT 1
  FROM tulva_ven.boletim_ocorrencia_dev b
  JOIN tulva_ven.pedido p ON p.sequencial_pedido = b.sequencial_pedido
  JOIN tulva_fin.especie_cobranca ec ON ec.id_especie_cobranca = p.id_especie_cobranca
 WHERE ec.tipo = 'CT' AND b.sequencial_nota_entrada = CAST(:nota AS numeric)
 LIMIT 1)";

// The document of the note, whole, in the note's row (a second store of the same note replaces it).
const char* const kGravaXml = R"(
UPDATE tulva_mat.nota_entrada SET arquivo_xml = CAST(:arquivo_xml AS text)
 WHERE sequencial_nota_entrada = CAST(:sequencial_nota_entrada AS numeric))";

// The supplier's code of each material, by the digits of both codes: updated where the digits
// differ, inserted where the pair has none.
const char* const kMaterialFornecedor = R"(
WITH linhas AS (
  SELECT DISTINCT ON (l.material) l.material, l.codigo, l.descricao
    FROM unnest(CAST(:materiais AS numeric[]), CAST(:codigos AS varchar[]), CAST(:descricoes AS varchar[]), CAST(:ordens AS integer[]))
         AS l(material, codigo, descricao, ordem)
   ORDER BY l.material, l.ordem DESC),
existentes AS (
  SELECT DISTINCT ON (mf.codigo_material) mf.codigo_material, mf.sequencial_material_fornecedor, mf.codigo_material_fornecedor
    FROM tulva_mat.material_fornecedor mf
   WHERE mf.codigo_fornecedor = CAST(:fornecedor AS numeric) AND mf.codigo_material IN (SELECT material FROM linhas)
   ORDER BY mf.codigo_material, mf.sequencial_material_fornecedor),
alterados AS (
  UPDATE tulva_mat.material_fornecedor mf SET codigo_material_fornecedor = l.codigo
    FROM existentes e JOIN linhas l ON l.material = e.codigo_material
   WHERE mf.sequencial_material_fornecedor = e.sequencial_material_fornecedor
     AND regexp_replace(e.codigo_material_fornecedor, '[^0-9]', '', 'g') <> l.codigo
  RETURNING 1)
INSERT INTO tulva_mat.material_fornecedor (sequencial_material_fornecedor, codigo_fornecedor, codigo_material, descricao,
                                           codigo_unidade_medida, codigo_material_fornecedor)
SELECT nextval('tulva_mat.sq_material_fornecedor'), CAST(:fornecedor AS numeric), l.material, l.descricao,
       (SELECT m.codigo_unidade_medida FROM tulva_mat.material m WHERE m.codigo_material = l.material), l.codigo
  FROM linhas l
 WHERE NOT EXISTS (SELECT 1 FROM existentes e WHERE e.codigo_material = l.material)
 ORDER BY l.material)";

// Q_AtualizaConversao over every row at once: each material's conversion of a row's unit takes the
// factor of the last row of that material and unit; the first row (in the walk's order) whose
// unit has no conversion for its material is returned, for the refusal.
const char* const kAtualizaConversoes = R"(
WITH linhas AS (
  SELECT l.material, l.unidade, l.fator, l.ordem
    FROM unnest(CAST(:materiais AS numeric[]), CAST(:unidades AS varchar[]), CAST(:fatores AS numeric[]), CAST(:ordens AS integer[]))
         AS l(material, unidade, fator, ordem)),
ultimas AS (
  SELECT DISTINCT ON (material, unidade) material, unidade, fator FROM linhas ORDER BY material, unidade, ordem DESC),
alteradas AS (
  UPDATE tulva_mat.conversao_unidade c SET fator = u.fator
    FROM ultimas u
   WHERE c.codigo_material = u.material AND c.unidade_medida_conversao = u.unidade
  RETURNING c.codigo_material, c.unidade_medida_conversao)
SELECT l.unidade
  FROM linhas l
 WHERE NOT EXISTS (SELECT 1 FROM alteradas a WHERE a.codigo_material = l.material AND a.unidade_medida_conversao = l.unidade)
 ORDER BY l.ordem
 LIMIT 1)";

// The older forms' conversions: each material's conversion of a row's unit (as typed) takes the
// factor of the last row of that material and unit; a missing one is added (not the default unit).
const char* const kGravaConversoes = R"(
INSERT INTO tulva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator, unidade_default)
SELECT DISTINCT ON (l.material, l.unidade) l.material, l.unidade, l.fator, 0
  FROM unnest(CAST(:materiais AS numeric[]), CAST(:unidades AS varchar[]), CAST(:fatores AS numeric[]), CAST(:ordens AS integer[]))
       AS l(material, unidade, fator, ordem)
 ORDER BY l.material, l.unidade, l.ordem DESC
ON CONFLICT (codigo_material, unidade_medida_conversao) DO UPDATE SET fator = EXCLUDED.fator)";

// The four remembered mappings, one statement each on the table's unique key over every row of
// that table's step: a De code visited twice keeps the Para code of the row visited last.
#define TULVA_LINHAS_MAPEAMENTO \
    "(SELECT DISTINCT ON (l.de) l.de, l.para FROM unnest(CAST(:des AS varchar[]), CAST(:paras AS varchar[]), " \
    "CAST(:ordens AS integer[])) AS l(de, para, ordem) ORDER BY l.de, l.ordem DESC) l "
// Indexed by the tabela of a Mapeamento: 0 the operation nature, 1 the tax situation, 2 the IPI
// situation, 3 the PIS/COFINS situation, so this order must follow those values. The DISTINCT ON
// of the shared fragment is needed for more than the choice of row: PostgreSQL fails an ON
// CONFLICT DO UPDATE that meets the same key twice in one statement. With De 5102 mapped to 1102
// by row 0 and to 1556 by row 3, order 3 comes first and 1556 is stored.
const char* const kMapeamentos[] = {
    "INSERT INTO tulva_mat.depara_natureza_operacao (id_depara_natureza_operacao, sequencial_categoria_entrada, "
    "codigo_natureza_operacao_de, codigo_natureza_operacao_para) "
    "SELECT nextval('tulva_mat.sq_depara_natureza_operacao'), CAST(:categoria AS numeric), l.de, l.para FROM " TULVA_LINHAS_MAPEAMENTO
    "ON CONFLICT (sequencial_categoria_entrada, codigo_natureza_operacao_de) "
    "DO UPDATE SET codigo_natureza_operacao_para = EXCLUDED.codigo_natureza_operacao_para",
    "INSERT INTO tulva_mat.depara_situacao_tributaria (id_depara_st, sequencial_categoria_entrada, codigo_st_de, codigo_st_para) "
    "SELECT nextval('tulva_mat.sq_depara_situacao_tributaria'), CAST(:categoria AS numeric), l.de, l.para FROM " TULVA_LINHAS_MAPEAMENTO
    "ON CONFLICT (sequencial_categoria_entrada, codigo_st_de) DO UPDATE SET codigo_st_para = EXCLUDED.codigo_st_para",
    "INSERT INTO tulva_mat.depara_situacao_tributaria_ipi (id_depara_st_ipi, sequencial_categoria_entrada, codigo_situacao_ipi_de, "
    "codigo_situacao_ipi_para) "
    "SELECT nextval('tulva_mat.sq_depara_st_ipi'), CAST(:categoria AS numeric), l.de, l.para FROM " TULVA_LINHAS_MAPEAMENTO
    "ON CONFLICT (sequencial_categoria_entrada, codigo_situacao_ipi_de) DO UPDATE SET codigo_situacao_ipi_para = EXCLUDED.codigo_situacao_ipi_para",
    "INSERT INTO tulva_mat.depara_st_pis_cofins (id_depara_st_pis_cofins, sequencial_categoria_entrada, codigo_st_pis_cofins_de, "
    "codigo_st_pis_cofins_para) "
    "SELECT nextval('tulva_mat.sq_depara_st_pis_cofins'), CAST(:categoria AS numeric), l.de, l.para FROM " TULVA_LINHAS_MAPEAMENTO
    "ON CONFLICT (sequencial_categoria_entrada, codigo_st_pis_cofins_de) DO UPDATE SET codigo_st_pis_cofins_para = EXCLUDED.codigo_st_pis_cofins_para",
};
#undef TULVA_LINHAS_MAPEAMENTO

// Gives an invalid QDate for an empty or otherwise unreadable text, so a caller must have the
// field checked beforehand; conferenciasAntesDaUnidade hands both date texts to its checks before
// the save reads them here.
QDate dataTela(const QString& texto) { return QDate::fromString(texto.trimmed(), u"dd/MM/yyyy"_s); }

// The modFrete of an NF-e's transp group, as written.
QString modalidadeFrete(const QByteArray& xml)
{
    // A forward read that stops at the first match, so the rest of a large document is not parsed.
    // Malformed XML ends the loop too, since atEnd is true after an error, and the result is then
    // empty.
    QXmlStreamReader r(xml);
    // True only between the start and the end of transp, so a modFrete element elsewhere in the
    // document is not taken.
    bool transp = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            if (r.name() == u"transp"_s) transp = true;
            else if (transp && r.name() == u"modFrete"_s) return r.readElementText();
        } else if (r.isEndElement() && r.name() == u"transp"_s) {
            transp = false;
        }
    }
    // No modFrete found. insereCabecalhoNota treats the empty text like any value other than 0 and
    // stores the freight type F, unless the document is a CT-e.
    return {};
}

// Takes a snapshot of the dataset as name-to-value maps, reading by row number instead of walking
// the cursor. Later edits of the dataset do not reach the maps. The keys are the names as
// fieldNames writes them, and the map compares them with case: a misspelt name gives an invalid
// value, which reads as empty text or 0 without any error.
std::vector<QVariantMap> linhasDe(platform::MemDataset& d)
{
    std::vector<QVariantMap> linhas;
    const QStringList nomes = d.fieldNames();
    std::vector<platform::Field*> campos;
    // The fields are looked up once, here, and not again for each row; campos and nomes share
    // their index.
    for (const QString& n : nomes) campos.push_back(&d[n]);
    for (int r = 0; r < d.recordCount(); ++r) {
        QVariantMap m;
        for (size_t c = 0; c < campos.size(); ++c) m.insert(nomes[int(c)], d.valueAt(r, *campos[c]));
        linhas.push_back(std::move(m));
    }
    return linhas;
}

// The controls of a dataset off while a walk runs, on again when it ends, by failure too.
struct SemControles {
    // Borrowed, not owned: the dataset must outlive this object.
    platform::Dataset& d;
    explicit SemControles(platform::Dataset& dataset) : d(dataset) { d.disableControls(); }
    ~SemControles() { d.enableControls(); }
};

// A refused check as the form tells it: raised, or shown in its box (the caption given, else the
// standard dialog) and the save stopped silently. An unattended run raises the box's text, since
// nobody would answer the box.
[[noreturn]] void recusa(const GravacaoGeracao& g, const QString& texto, const QString& titulo = u"Informação"_s,
                         QMessageBox::Icon icone = QMessageBox::Information)
{
    // The newest form has recusaEmCaixa off and so raises here, ignoring the caption and icon. The
    // older two go on to the box, except in an unattended run.
    if (!g.recusaEmCaixa || ImportacaoMultiCTeAtiva) throw platform::Error(texto);
    if (titulo.isEmpty()) {
        platform::Messages::padrao(texto, icone);
    } else {
        platform::MessageRequest r;
        r.kind = platform::MessageKind::Informacao;
        r.text = texto;
        r.icon = icone;
        r.caption = titulo;
        platform::Messages::show(r);
    }
    // This call must leave by an exception, as the function is declared noreturn and its callers
    // depend on it: conferenciasNaUnidade, for one, reads row 0 of a result right after refusing
    // an empty one.
    platform::abortSilently();
}

} // namespace

// Writes the header row from the document's own texts (c) and the values the save has worked out
// (v). Both the supplier and the client code arrive in v, and the devolucao flag picks which is
// stored; the other column gets NULL. The caller owns the transaction.
void insereCabecalhoNota(platform::Connection& banco, const CabecalhoDocumento& c, const ValoresCabecalho& v)
{
    // The stored kind accepts the model number or the name: 55 and NFe give NFe, 57 and CTe give
    // CTe, anything else NF. The original text still goes to the model parameter, so an
    // electricity bill with 06 is stored as NF while its model id is looked up by 06, or is 0 when
    // that code is not on file.
    const QString especie = (c.Especie == u"55"_s || c.Especie == u"NFe"_s) ? u"NFe"_s
                            : (c.Especie == u"57"_s || c.Especie == u"CTe"_s) ? u"CTe"_s
                                                                              : u"NF"_s;
    // A utility bill (electricity, gas, water) carries the company's connection type and voltage group.
    const bool contaConsumo = c.Especie == u"06"_s || c.Especie == u"28"_s || c.Especie == u"29"_s;
    // C needs a CT-e or a modFrete of exactly 0; each other code, and a missing one, gives F.
    const QString tipoFrete = v.cte || v.modalidadeFrete == u"0"_s ? u"C"_s : u"F"_s;
    QVariant totalProdutos, valorServico;
    if (v.totaisPelaCategoria) {
        // The document's amount lands in one column and the other is zero. An NF-e with products
        // of 1000.00 under a service category stores total_produtos 0 and valor_servico 1000.00;
        // under another category it is the reverse. A CT-e under a service category takes its own
        // service value instead of the products total.
        totalProdutos = v.servico ? 0.0 : valorDocumento(c.TotalProdutos);
        valorServico = !v.servico ? 0.0 : v.cte ? valorDocumentoObrigatorio(c.valorServico) : valorDocumentoObrigatorio(c.TotalProdutos);
    } else {
        // The older forms: by the document's kind, a CT-e's service value and an NF-e's products.
        totalProdutos = v.cte ? 0.0 : valorDocumento(c.TotalProdutos);
        // The category plays no part here: a CT-e of 350.00 stores total_produtos 0 and
        // valor_servico 350.00 even when its category is not one of services.
        valorServico = v.cte ? valorDocumento(c.valorServico) : 0.0;
    }
    // Gives the municipality code for the two freight cities, or NULL when the form does not store
    // them or the document has none. The INSERT looks the city up by this code, so NULL and a code
    // that is not on file both leave the column NULL rather than failing the insert.
    const auto ibge = [&v](const QString& texto) -> QVariant {
        if (!v.cidadesFrete || texto.isEmpty()) return {};
        return valorDocumentoObrigatorio(texto);
    };
    banco.exec(QString::fromUtf8(kInsereNotaEntrada),
               {{u"sequencial_nota_entrada"_s, v.nota},
                {u"codigo_fornecedor"_s, v.devolucao ? QVariant() : QVariant(v.fornecedor)},
                {u"codigo_cliente"_s, v.devolucao ? QVariant(v.cliente) : QVariant()},
                {u"codigo_empresa"_s, v.empresa},
                {u"nota_entrada"_s, c.NumeroNota},
                {u"serie"_s, c.Serie},
                {u"modelo"_s, c.Especie},
                {u"codigo_tipo_ligacao"_s, contaConsumo ? v.tipoLigacao : QVariant()},
                {u"codigo_grupo_tensao"_s, contaConsumo ? v.grupoTensao : QVariant()},
                {u"especie"_s, especie},
                {u"data_emissao"_s, v.emissao},
                {u"data_entrada"_s, QDateTime(v.entrada, QTime(0, 0))},
                {u"sequencial_categoria_entrada"_s, v.categoria},
                {u"usuario"_s, v.usuario},
                {u"id_contrato"_s, v.contrato},
                {u"vencimento_parcela"_s, v.vencimentoParcela},
                {u"tipo_frete"_s, tipoFrete},
                {u"data_livro"_s, v.entrada},
                {u"uf"_s, v.uf},
                {u"despesas_acessorias"_s, valorDocumento(c.DespesasAcessorias)},
                {u"valor_total"_s, valorDocumento(c.ValorTotal)},
                {u"descontos"_s, valorDocumento(c.Descontos)},
                {u"total_produtos"_s, totalProdutos},
                {u"valor_ipi"_s, valorDocumento(c.ValorIPINota)},
                {u"frete"_s, valorDocumento(c.ValorFrete)},
                {u"valor_servico"_s, valorServico},
                {u"peso_bruto"_s, valorDocumento(c.PesoBruto)},
                {u"peso_liquido"_s, valorDocumento(c.PesoLiquido)},
                {u"especie_volumes"_s, c.EspVol},
                {u"substituicao_icms"_s, valorDocumento(c.SubstituicaoICMS)},
                {u"placa_veiculo"_s, c.PlacaTransporte},
                {u"chave_acesso_nfe"_s, v.chave},
                {u"uf_placa"_s, c.UFTransportadora},
                {u"ibge_origem"_s, ibge(c.cMunicipioOrigem)},
                {u"ibge_destino"_s, ibge(c.cMunicipioDestino)},
                {u"id_modalidade_transporte"_s, v.modalidadeTransporte}});
}

// The purchase order is required only when the category's mark is exactly 1. A category that is
// not on file and a NULL mark both mean not required.
bool MotorImportacao::categoriaExigeOrdemCompra(double categoria)
{
    const platform::Result r = banco_.exec(QString::fromUtf8(kCategoriaExigeOrdemCompra), {{u"CATEGORIA_ENTRADA"_s, categoria}});
    return r.rowCount() > 0 && !r.isNull(0, 0) && r.value(0, 0).toInt() == 1;
}

// True when the material has a stock row in that warehouse. Otherwise the result is that of
// almoxarifadoNaoPermitido, which tells the user and gives false, so a caller that gets false need
// not show a message of its own. In an unattended run the call raises instead of returning.
bool MotorImportacao::verificaAlmoxarifadoMaterial(double almoxarifado, double material)
{
    const platform::Result r = banco_.exec(
        u"SELECT 1 FROM tulva_mat.estoque WHERE codigo_almoxarifado = CAST(:almoxarifado AS numeric) AND codigo_material = CAST(:material AS numeric) LIMIT 1"_s,
        {{u"almoxarifado"_s, almoxarifado}, {u"material"_s, material}});
    return r.rowCount() > 0 || almoxarifadoNaoPermitido(almoxarifado, material);
}

// Returns false in each case where it returns at all, which lets verificaAlmoxarifadoMaterial use
// it directly as the right side of its result.
bool MotorImportacao::almoxarifadoNaoPermitido(double almoxarifado, double material)
{
    // The codes are doubles, and 15 significant digits print them as whole numbers: 1200000 comes
    // out as 1200000, where the default precision of 6 would show 1.2e+06.
    const QString texto = u"ATENÇÃO: O almoxarifado "_s + QString::number(almoxarifado, 'g', 15) + u" não está permitido para o material/produto "_s
                          + QString::number(material, 'g', 15)
                          + u"!\r\nVerifique no Cadastro de Materiais, aba Estoque, os almoxarifados permitidos."_s;
    if (ImportacaoMultiCTeAtiva) throw platform::Error(texto);
    platform::Messages::informacao(texto);
    return false;
}

// Looks the unit up in the form's own spelling (see unidadeConferida) and returns quietly when it
// is on file; otherwise unidadeInexistente ends the call by an exception.
void MotorImportacao::validaUnidadeMedida(const QString& unidade)
{
    const platform::Result r = banco_.exec(
        u"SELECT 1 FROM tulva_mat.unidade_medida WHERE codigo_unidade_medida = CAST(:unidade AS varchar)"_s,
        {{u"unidade"_s, unidadeConferida(unidade)}});
    if (r.rowCount() == 0) unidadeInexistente();
}

// The newest form compares in upper case, so a typed kg is looked up as KG; the two older forms
// look up kg as it stands. preparaItens applies the same rule to the conversions, and the two must
// agree, or a unit accepted here would be searched there under another spelling.
QString MotorImportacao::unidadeConferida(const QString& unidade) const
{
    return perfil_.gravacao.unidadeComoDigitada ? unidade : unidade.toUpper();
}

// Only the middle form puts the document number before the text: the newest has the prefix
// switched on but raises the bare text, and the oldest has no prefix.
void MotorImportacao::unidadeInexistente()
{
    const GravacaoGeracao& g = perfil_.gravacao;
    const QString texto = u"Unidade de Medida informada não existe! Por Favor verifique!"_s;
    recusa(g, g.recusaEmCaixa && g.prefixo ? nNF + u" - "_s + texto : texto, u"Nota Entrada"_s);
}

// An UPDATE by the note's number, so the header must have been inserted first. Without that row
// the statement would change nothing and raise no error.
void MotorImportacao::gravaXMLNota(double sequencialNotaEntrada)
{
    // The document's text exactly as received, whole, in the note's row; the caller's unit commits
    // it with the note.
    banco_.exec(QString::fromUtf8(kGravaXml), {{u"arquivo_xml"_s, QString::fromUtf8(XMLDocument1)},
                                               {u"sequencial_nota_entrada"_s, sequencialNotaEntrada}});
}

// Finds the order through the occurrence report's link to the note, so it can answer true only
// after vinculaBoletins has linked the reports, as gravaCabecalho does just before the call.
bool MotorImportacao::boletimPedidoVendaCartao(double sequencialNotaEntrada)
{
    return banco_.exec(QString::fromUtf8(kBoletimPedidoCartao), {{u"nota"_s, sequencialNotaEntrada}}).rowCount() > 0;
}

// The order is part of the contract. The checks fill the key and the client or supplier code, the
// header takes those and sets e.nota, and each later phase stores its rows under that number. The
// list is shared by all engines, which is why the functions capture nothing and receive the engine
// and the save's state as arguments.
const std::vector<MotorImportacao::FaseGravacao>& MotorImportacao::fasesGravacao()
{
    static const std::vector<FaseGravacao> fases{
        {"conferencias", [](MotorImportacao& m, EstadoGravacao& e) { m.conferenciasNaUnidade(e); }},
        {"cabecalho", [](MotorImportacao& m, EstadoGravacao& e) { m.gravaCabecalho(e); }},
        {"preparacao_itens", [](MotorImportacao& m, EstadoGravacao& e) { m.preparaItens(e); }},
        {"itens", [](MotorImportacao& m, EstadoGravacao& e) { if (m.gravaItens) m.gravaItens(m, e.nota); }},
        {"titulos", [](MotorImportacao& m, EstadoGravacao& e) {
             // The optional hook runs first, then the engine's own purchase orders and titles,
             // both with the entry date typed on the screen.
             if (m.gravaTitulos) m.gravaTitulos(m, e.nota);
             const QDate entrada = dataTela(m.tela.edt_Data);
             m.gravaOrdensCompraNota(e.nota, entrada);
             m.gravaTitulosNota(e.nota, entrada);
         }},
        {"finalizacao", [](MotorImportacao& m, EstadoGravacao& e) {
             // As with the titles, the hook comes before the engine's own closing steps, all of
             // them still inside the unit: a failure here undoes the whole note.
             if (m.finalizaGravacao) m.finalizaGravacao(m, e.nota);
             m.gravaDocumentosReferenciados(e.nota);
             m.atualizaOrdemTransferencia(e.nota);
             // The oldest form stores the document and the average costs after the commit.
             if (m.perfil_.gravacao.itens.custoMedio != GravacaoGeracao::Itens::CustoMedio::AposCommit) m.gravaXMLNota(e.nota);
             // True for the middle form alone: the newest has no refresh in its profile, and the
             // oldest is set to run it after the commit.
             if (m.perfil_.gravacao.itens.custoMedio == GravacaoGeracao::Itens::CustoMedio::NaUnidade) m.atualizaCustoMedio(e.nota);
         }},
    };
    return fases;
}

// Runs before the transaction is opened, so its boxes and its question wait for an answer without
// this save holding the access key's lock. Each refusal leaves by an exception, and returning
// means the save may go on.
void MotorImportacao::conferenciasAntesDaUnidade()
{
    const GravacaoGeracao& g = perfil_.gravacao;
    // Step 0.
    geraCustoMedio = false;
    // An empty or unreadable category gives 0. SeqCategoriaEntrada then keeps its earlier value,
    // while the checks below receive the 0 and can refuse it.
    const double categoria = frame::TextoParaValor(tela.edt_CategoriaEntrada, 0);
    if (categoria != 0) SeqCategoriaEntrada = categoria;
    // Steps 1 to 8.
    ChecagemAntesGravacao c;
    c.dataEntrada = tela.edt_Data;
    c.dataEmissao = tela.edt_DataEmi;
    c.categoria = categoria;
    // Panels that were never set count as a hidden purchase-order panel. In the same way, a
    // dataset that is not open counts as having no rows, so the checks need no case for either.
    c.ordemCompraVisivel = telaCategoria.paineis && telaCategoria.paineis->ordemCompra;
    c.ordensCompra = RxMemoryOrdemCompra.active() ? RxMemoryOrdemCompra.recordCount() : 0;
    c.contratoDespesa = contrato_despesa;
    c.contrato = tela.edtContrato;
    c.vencimentoParcela = tela.edtDataVencimento;
    c.ordemCompraAnimais = ordem_compra_animais;
    c.ordensAnimais = RxMemoryOcAnimais.active() ? RxMemoryOcAnimais.recordCount() : 0;
    c.solicitaBoletim = solicita_boletim_ocorrencia;
    c.boletins = RxMemoryBO.active() ? RxMemoryBO.recordCount() : 0;
    c.hoje = QDate::currentDate();
    // Passed as a function so that the query runs only if the check asks for it. The category is
    // captured by value and the engine by pointer, and both stay valid as c is used within this
    // method.
    c.categoriaExigeOrdemCompra = [this, categoria] { return categoriaExigeOrdemCompra(categoria); };
    c.prefixo = g.prefixo;
    c.pontoDataEntrada = g.pontoDataEntrada;
    // With these four cleared, the purchase-order, contract, cattle-order and occurrence-report
    // checks find nothing to require.
    if (!g.vinculos) {
        // The older forms check the dates and the category only.
        c.ordemCompraVisivel = false;
        c.contratoDespesa = c.ordemCompraAnimais = c.solicitaBoletim = 0;
    }
    // The contract must belong to the supplier and have open instalments that add up to more than
    // 0. With no open instalment the sum is NULL, the comparison is not true and the query gives
    // no row, so a fully paid contract is refused like an unknown one.
    c.contratoDoFornecedor = [this](int contrato) {
        return banco_.exec(QString::fromUtf8(kContratoDoFornecedor), {{u"id_contrato"_s, contrato}, {u"codigo_fornecedor"_s, codFornecNf}})
                   .rowCount()
               > 0;
    };
    // This local name hides the free function recusa, hence the qualified call below. The focus is
    // moved first, because that call does not return.
    if (const auto recusa = recusaAntesDaGravacao(c, nNF)) {
        if (focaControle && !recusa->foco.isEmpty()) focaControle(recusa->foco);
        xml_import::recusa(g, recusa->texto, u".:: Informação ::."_s);
    }
    // The grid must hold a row per item of the document (an NF-e's det, a CT-e's freight rows):
    // rows that the category step never made, or that a failed mapping left short, would store
    // the note without those items while reporting it imported.
    if (const auto faltam = itensFaltandoNaGrade()) {
        // The focus goes to the category, since entering it is what the message asks for. With 3
        // rows in the grid for a document of 5 items the text reads 3 de 5.
        if (focaControle) focaControle(u"edt_CategoriaEntrada"_s);
        xml_import::recusa(g,
                           nNF + u" - Operação não realizada! A grade de itens tem %1 de %2 itens do documento: informe a Categoria "
                                 "de Entrada e confira os itens."_s.arg(faltam->first).arg(faltam->second),
                           u".:: Informação ::."_s);
    }
    // The older forms stop here: the supplier question and the referenced notes below belong to
    // the newest form.
    if (!g.vinculos) return;
    // Step 9: every title row against the note's supplier; asked once.
    if (RxMTitulos.active() && RxMTitulos.recordCount() > 0) {
        // One differing title is enough and ends the loop, so the question comes once however many
        // rows differ. A title without a supplier reads as 0 and therefore differs from any
        // supplier code other than 0.
        const platform::Field& fornecedor = RxMTitulos[u"Fornecedor"_s];
        bool difere = false;
        for (int r = 0; r < RxMTitulos.recordCount() && !difere; ++r)
            difere = platform::valueOrZero(RxMTitulos.valueAt(r, fornecedor)) != codFornecNf;
        if (difere) {
            // Nobody can answer in an unattended run, so it ends as if the answer had been no,
            // with the same text.
            if (ImportacaoMultiCTeAtiva) throw platform::Error(nNF + u" - Operação não realizada!"_s);
            if (!platform::Messages::confirmacao(u"O Fornecedor informado no Título a Pagar é diferente do Fornecedor da Nota de Entrada.\r"
                                                 "Deseja realmente importar a nota, sendo o fornecedor do título diferente do fornecedor da nota?"_s))
                throw platform::Error(nNF + u" - Operação não realizada!"_s);
        }
    }
    // Step 10: a CT-e's referenced documents must be stored and closed notes.
    if (TipoDocumentoImportado == u"CTe"_s && RxMemoryDocRelacionados.active()) {
        // The documents are looked up one at a time in grid order, within the same company, and
        // the first that is missing or whose situation is not F stops the save. A document without
        // a problem leaves texto empty and the loop goes on.
        const platform::Field& chave = RxMemoryDocRelacionados[u"chaveacesso"_s];
        for (int r = 0; r < RxMemoryDocRelacionados.recordCount(); ++r) {
            const QString k = RxMemoryDocRelacionados.valueAt(r, chave).toString();
            const platform::Result nota = banco_.exec(sqlBuscaNotaEntrada(), {{u"chave_acesso"_s, k}, {u"codigo_empresa"_s, CodigoEmpresa}});
            QString texto;
            if (nota.rowCount() == 0)
                texto = u"Atenção! Não foi encontrada a Nota de Entrada correspondente a Nota informada em \"Documentos Referenciados\"!\r"
                        "Chave de acesso: "_s + k + u"\rÉ necessário fazer a entrada dessa nota primeiro."_s;
            else if (nota.value(0, u"situacao"_s).toString() != u"F"_s)
                texto = u"Atenção! A Nota de Entrada correspondente a Nota informada em \"Documentos Referenciados\" não está \"FECHADA\"!\r"
                        "Chave de acesso: "_s + k + u"\rÉ necessário fechar essa nota primeiro."_s;
            if (texto.isEmpty()) continue;
            if (ImportacaoMultiCTeAtiva) throw platform::Error(texto);
            platform::Messages::padrao(texto, QMessageBox::Critical);
            platform::abortSilently();
        }
    }
}

// Gives the rows present and the rows expected when the grid is short, and nothing when it holds
// enough. More rows than expected are accepted. An NF-e with 5 items and 3 grid rows gives 3 and
// 5; a grid that is not open counts as 0 rows.
std::optional<std::pair<int, int>> MotorImportacao::itensFaltandoNaGrade() const
{
    // The least a document can ask for is one row. That stays the expectation for a CT-e in the
    // newest form, and for one in the older forms when no freight components were read.
    int documento = 1;
    if (TipoDocumentoImportado == u"NFe"_s) {
        // Without the parsed document there is nothing to count against, so the check is passed
        // over instead of refusing the save.
        if (!documento_) return std::nullopt;
        documento = int(leItens(documento_->document->root(), perfil_.geracao).size());
    } else if (perfil_.geracao != Geracao::V3 && !lido_.componentes.empty()) {
        // The older forms give a CT-e a row per freight component: 4 components need 4 rows, where
        // the newest form is content with 1.
        documento = int(lido_.componentes.size());
    }
    const int grade = RxMemoryData.active() ? RxMemoryData.recordCount() : 0;
    if (grade >= documento) return std::nullopt;
    return std::pair{grade, documento};
}

// Runs the whole save: the pending category, the checks that may talk to the user, then all phases
// in one unit, and after the commit the closing steps. A failure in a phase undoes everything the
// phases stored and reaches the caller in the wording of the form's profile.
void MotorImportacao::gravaImportacao()
{
    // A category typed without its step: the step first (its refusal stops the save), else the
    // items would be those of no category, or none, and the note stored without them.
    aplicaCategoriaPendente();
    conferenciasAntesDaUnidade();
    // Step 11: the unit, a savepoint when the caller has a transaction open.
    platform::Transaction unidade(banco_);
    try {
        // A fresh state per attempt, so a key, client or note number from a failed save cannot
        // leak into the next one.
        EstadoGravacao estado;
        for (const FaseGravacao& fase : fasesGravacao()) fase.fase(*this, estado);
        unidade.commit();
        // Set only after the commit has returned, so an undone note does not count as stored. From
        // then on notaEntregue makes conferenciasNaUnidade refuse another save from this form.
        ultimaNotaGravada = estado.nota;
        notaEntregue = estado.nota;
    } catch (const std::exception& e) {
        // The rollback comes before any wording of the message, so the key's lock and the partial
        // rows are released before the error reaches the caller.
        unidade.rollback();
        // The financial rule the undone note took is the window's again.
        regraFinanceira.clear();
        regraFinanceiraHabilitada = true;
        switch (perfil_.gravacao.envoltorio) {
        case GravacaoGeracao::Envoltorio::ErroAoImportar:
            // A stop whose box has told the user stays silent.
            if (dynamic_cast<const platform::Abort*>(&e)) throw;
            throw platform::Error(u"Erro ao importar nota "_s + cabecalho().NumeroNota + u" - "_s + platform::MensagemDe(e));
        case GravacaoGeracao::Envoltorio::ImportacaoNaoRealizada:
            // The middle form reports every failure, a stop after its box too (the abort's text).
            throw platform::Error(u"Importação não realizada!\r\r"_s + platform::MensagemDe(e));
        case GravacaoGeracao::Envoltorio::Nenhum:
            throw;
        }
        // All three listed wrappings have left by now. This covers a value without a case of its
        // own, so that the failure goes on and does not fall through to the steps meant for a
        // stored note.
        throw;
    }
    // Outside the try on purpose of order: the note is already committed, so a failure here is
    // neither wrapped as a failed import nor able to undo it.
    finalizaAposCommit(ultimaNotaGravada);
}

// Repeats the duplicate test under the lock, completes the distributions, and compares items,
// distributions and titles with each other. It leaves the results later phases need: e.chave, and
// either e.cliente or codFornec. It runs inside the unit, so a refusal here also undoes what the
// earlier steps wrote.
void MotorImportacao::conferenciasNaUnidade(EstadoGravacao& e)
{
    // The company's key locked, then looked up again: a second save of the document waits for
    // the first and is refused once that one's note is stored.
    e.chave = cabecalho().ChaveAcessoNFe;
    e.chave.remove(u"NFe"_s);
    if (!e.chave.isEmpty()) {
        TravaChaveAcesso(banco_, CodigoEmpresa, e.chave);
        const QString duplicada = TF_Dados_XML_Novo::notaJaImportada(banco_, CodigoEmpresa, e.chave);
        if (!duplicada.isEmpty()) throw platform::Error(duplicada);
    }
    // A note this form committed is not stored a second time (a document without key included).
    if (notaEntregue != 0) throw platform::Error(textoNotaJaGravada(notaEntregue));
    const GravacaoGeracao& g = perfil_.gravacao;
    const auto pre = [&](const QString& texto) { return g.prefixo ? nNF + u" - "_s + texto : texto; };
    // Step 12.
    if (RxMemoryData.modified()) RxMemoryData.post();
    if (RxMDistribuicaoCusto.active() && RxMDistribuicaoCusto.modified()) RxMDistribuicaoCusto.post();
    // Step 13.
    RxMemoryData.setIndexFieldNames(g.agrupamento ? u"ProdutoPara;AgruparMaterial"_s : u"ProdutoPara"_s);
    {
        // Tied to this block: the controls come back on at its closing brace, also when one of the
        // checks leaves by an exception.
        SemControles sem(RxMemoryData);
        // The snapshot has the same order as the grid under the index just set, so element i is
        // record i + 1. The cfop function below relies on that, and changing the index between the
        // two would check the wrong rows.
        std::vector<LinhaConferencia> linhas;
        for (const QVariantMap& r : linhasDe(RxMemoryData))
            linhas.push_back({g.agrupamento && marcaAgrupar(r.value(u"AgruparMaterial"_s).toString()), r.value(u"ProdutoPara"_s).toString(),
                              r.value(u"CfopPara"_s).toString(), r.value(u"IcmsPara"_s).toString(), r.value(u"IpiPara"_s).toString(),
                              r.value(u"CofinsPara"_s).toString(), r.value(u"SequencialNotaSaida"_s).toString()});
        // The middle form's CFOP of a row: its direction, then its length, each told in a warning.
        const auto cfop = [&](int i) {
            // Record numbers start at 1 while linhas starts at 0. The cursor is moved because the
            // direction checks take no row as an argument.
            RxMemoryData.setRecNo(i + 1);
            if (!g.recusaEmCaixa) return validaCFOPOperacao();
            if (const QString direcao = direcaoRecusada(); !direcao.isEmpty()) recusa(g, direcao, {}, QMessageBox::Warning);
            const QString codigo = linhas[size_t(i)].cfop;
            // A code of 3 characters such as 110 is refused, 1102 passes. Only the middle form has
            // this test switched on.
            if (g.cfopQuatroDigitos && codigo.size() < 4)
                recusa(g, pre(u"O Campo CFOP Para "_s + codigo + u" não pode ser menor que 4 dígitos."_s), {}, QMessageBox::Warning);
        };
        // The form by column does not receive the cfop function, so the oldest form makes no
        // direction or length check here. The remittance note is demanded only when both the
        // profile and the category's return-note setting ask for it.
        const std::optional<QString> falta =
            g.campos == GravacaoGeracao::Campos::PorColuna
                ? campoParaFaltandoPorColuna(linhas)
                : campoParaFaltando(linhas, g.remessaObrigatoria && vRealizaApontamentoRetornoNotaRemessa == 1, nNF, cfop);
        // The caption differs by which text came back: a missing product code gets the lower-case
        // one. It matters only to the forms that show a box, since raising drops it.
        if (falta) recusa(g, *falta, falta->contains(u"Para do produto"_s) ? u"informação"_s : u"Informação"_s);
    }
    // Step 14: the distributions the save completes, in this order: the direct application's, the
    // unattended Multi CT-e row, then a freight category's (the newest form).
    const bool distribui = g.distribuicao != GravacaoGeracao::Distribuicao::Nenhuma && RxMDistribuicaoCusto.active();
    if (distribui) geraDistribuicaoAplicacaoDireta();
    if (distribui) geraDistribuicaoMultiCte();
    if (distribui && perfil_.geracao == Geracao::V3) distribuiFreteCategoria();
    // Step 15: the working copy of the distribution, one row per row of the whole distribution.
    QList<RateioConferido> rateios;
    if (distribui) {
        // The filters are taken off first, since a filtered dataset would copy the rows of one
        // selection and not the whole distribution.
        RxMDistribuicaoCusto.setFiltered(false);
        RxMDistribuicaoCustoAux.setFiltered(false);
        // Emptied on each attempt, so a save repeated after a refusal does not add its rows to
        // those of the earlier one.
        RxMDistribuicaoCustoAux.emptyTable();
        for (const QVariantMap& r : linhasDe(RxMDistribuicaoCusto)) {
            RxMDistribuicaoCustoAux.append();
            for (const char* c : {"id_item", "ProdutoPara", "CodigoAlmoxarifado", "CodigoContaContabil", "Valor"})
                RxMDistribuicaoCustoAux[QString::fromLatin1(c)].setValue(r.value(QString::fromLatin1(c)));
            // An absent cost object leaves the new row's field untouched instead of assigning a
            // null to it.
            if (!r.value(u"CodigoObjetoCusto"_s).isNull())
                RxMDistribuicaoCustoAux[u"CodigoObjetoCusto"_s].setValue(r.value(u"CodigoObjetoCusto"_s));
            RxMDistribuicaoCustoAux.post();
            // Gathered in the same walk: only the product and the amount are needed to compare the
            // distribution with the items.
            rateios << RateioConferido{r.value(u"ProdutoPara"_s).toString(), platform::valueOrZero(r.value(u"Valor"_s))};
        }
    }
    RxMemoryData.first();
    CodigoProdutoAux = 0;
    // Step 16: the direct-application products against their distribution.
    QList<ItemConferido> itens;
    // Every item goes in with its direct-application mark; the comparison also takes the net
    // product value and the withheld ICMS ST apart from each other.
    for (const QVariantMap& r : linhasDe(RxMemoryData))
        itens << ItemConferido{r.value(u"ProdutoPara"_s).toString(), platform::valueOrZero(r.value(u"ProdutoValorLiquido"_s)),
                               platform::valueOrZero(r.value(u"ValorIcmsST"_s)), r.value(u"AplicacaoDireta"_s).toInt() == 1};
    if (g.distribuicao == GravacaoGeracao::Distribuicao::Completa) {
        if (const QString texto = conferenciaDistribuicao(itens, rateios, nNF); !texto.isEmpty()) throw platform::Error(texto);
    } else if (g.distribuicao == GravacaoGeracao::Distribuicao::Inteiros) {
        // Here the function gives back the item that does not match, or an empty text, and the
        // message is made from it. In the newest form the function returns the finished text.
        if (const QString x = conferenciaDistribuicaoInteiros(itens, rateios); !x.isEmpty())
            recusa(g, u"Valor da Distribuição Financeira não confere com os itens da nota. Item:"_s + x, {}, QMessageBox::Warning);
    }
    // Step 17: the titles against the document total (the oldest form: against the items' value).
    if (RxMTitulos.active() && RxMTitulos.recordCount() > 0) {
        QStringList valores;
        const platform::Field& valor = RxMTitulos[u"Valor"_s];
        // The amounts travel as text with 17 significant digits, enough for a double to be read
        // back unchanged, so the conversion itself adds no difference to the comparison.
        for (int r = 0; r < RxMTitulos.recordCount(); ++r)
            valores << QString::number(platform::valueOrZero(RxMTitulos.valueAt(r, valor)), 'g', 17);
        QString total = cabecalho().ValorTotal;
        if (g.titulos == GravacaoGeracao::Titulos::ItensCentavos) {
            // The oldest form replaces the document total by the sum of its rows: items of 100.10
            // and 49.90 are compared as 150.00 with the titles.
            double itensValor = 0;
            for (const QVariantMap& r : linhasDe(RxMemoryData)) itensValor += platform::valueOrZero(r.value(u"ProdutoValor"_s));
            total = QString::number(itensValor, 'g', 17);
        }
        // The middle form compares with no decimal places, the other two with two.
        const int casas = g.titulos == GravacaoGeracao::Titulos::TotalInteiros ? 0 : 2;
        if (!titulosConferemComTotal(valores, total, casas)) {
            const QString texto = u"Valor dos Títulos não confere com os itens da nota."_s;
            recusa(g, g.titulos == GravacaoGeracao::Titulos::TotalInteiros ? pre(texto) : texto);
        }
    }
    // Step 18.
    if (categoriaInt("devolucao") == 1) {
        const platform::Result r = banco_.exec(u"SELECT CODIGO_CLIENTE FROM TULVA_FIN.CLIENTE WHERE ID_ENTIDADE = CAST(:ID_ENTIDADE AS numeric)"_s,
                                               {{u"ID_ENTIDADE"_s, IdEntidade}});
        if (r.rowCount() == 0) recusa(g, pre(u"Atenção! Para notas de devolução a entidade cadastrada deve ser um Cliente."_s));
        e.cliente = r.value(0, 0).toDouble();
    } else {
        const platform::Result r = banco_.exec(
            u"SELECT CODIGO_FORNECEDOR FROM TULVA_MAT.FORNECEDOR WHERE ID_ENTIDADE = CAST(:ID_ENTIDADE AS numeric)"_s,
            {{u"ID_ENTIDADE"_s, IdEntidade}});
        if (r.rowCount() == 0) {
            // Cleared before the refusal, so the engine does not keep the supplier of an earlier
            // attempt.
            codFornec = 0;
            recusa(g, pre(u"Atenção! Para notas de entrada a entidade cadastrada deve ser um Fornecedor."_s));
        }
        codFornec = r.value(0, 0).toDouble();
    }
    // Step 19 (the older forms: the standard error dialog, without prefix).
    if (!frame::EntidadeAtiva(banco_, IdEntidade)) {
        if (!g.recusaEmCaixa)
            throw platform::Error(nNF + u" - Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades!"_s);
        // The empty caption selects the standard dialog, which is where the critical icon is used.
        recusa(g, u"Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "_s, {}, QMessageBox::Critical);
    }
}

// Stores the header first and then what hangs on it: the cattle orders and the occurrence reports
// refer to the note's number, so the row must exist before them. It relies on
// conferenciasNaUnidade having set the key and the client or supplier code.
void MotorImportacao::gravaCabecalho(EstadoGravacao& e)
{
    const GravacaoGeracao& g = perfil_.gravacao;
    RxMemoryData.setIndexFieldNames(u"ProdutoPara"_s);
    e.nota = frame::ProximoSequencial(banco_, u"TULVA_MAT.SQ_NOTA_ENTRADA"_s);
    // A hook, when set, takes the place of the detail window. A window that is absent or of
    // another type fails the cast and simply is not told.
    if (g.vinculos) {
        if (entregaNotaImportacao) entregaNotaImportacao(e.nota);
        else if (auto* detalhe = dynamic_cast<DetalheNotaEntrada*>(F_Nota_Entrada_Detalhe_Novo.data()))
            detalhe->defineNotaImportacao(e.nota);
    }
    ValoresCabecalho v;
    v.nota = e.nota;
    v.fornecedor = codFornec;
    v.cliente = e.cliente;
    v.empresa = CodigoEmpresa;
    v.categoria = frame::TextoParaValor(tela.edt_CategoriaEntrada, 0);
    v.devolucao = categoriaInt("devolucao") != 0;
    v.cte = TipoDocumentoImportado == u"CTe"_s;
    v.servico = vCategoriaServico != 0;
    // Read from the raw document, as the value is needed just as written: insereCabecalhoNota
    // compares it with the text 0.
    v.modalidadeFrete = modalidadeFrete(XMLDocument1);
    v.emissao = dataTela(tela.edt_DataEmi);
    v.entrada = dataTela(tela.edt_Data);
    v.usuario = frame::UsuarioBanco(banco_);
    v.uf = UF;
    v.chave = e.chave;
    // Without a parameters row both values stay null. With one they are still written only for a
    // utility bill, which insereCabecalhoNota decides by the document's model.
    if (Q_ParametrosMateriais.active() && !Q_ParametrosMateriais.isEmpty()) {
        Q_ParametrosMateriais.first();
        v.tipoLigacao = Q_ParametrosMateriais[u"codigo_tipo_ligacao"_s].value();
        v.grupoTensao = Q_ParametrosMateriais[u"codigo_grupo_tensao"_s].value();
    }
    if (g.vinculos && contrato_despesa == 1) {
        // Contract and due date are filled together or both stay NULL. A contract text that is no
        // number becomes 0, though the checks before the unit have already looked at that field.
        v.contrato = platform::parseInt(tela.edtContrato).value_or(0);
        v.vencimentoParcela = QDateTime(dataTela(tela.edtDataVencimento), QTime(0, 0));
    }
    // An id below 1 means no modality was chosen, and the column stays NULL instead of receiving
    // 0.
    if (g.vinculos && vIdModalidadeTransporte >= 1) v.modalidadeTransporte = vIdModalidadeTransporte;
    v.totaisPelaCategoria = g.totaisPelaCategoria;
    v.cidadesFrete = g.cidadesFrete;
    insereCabecalhoNota(banco_, cabecalho(), v);
    verificaOrdemCompraDireta();
    // The cattle orders, each once.
    if (g.vinculos && ordem_compra_animais == 1 && RxMemoryOcAnimais.active() && RxMemoryOcAnimais.recordCount() > 0) {
        // The failure is caught to say which link went wrong and then raised again. It cannot be
        // swallowed: PostgreSQL refuses further statements in a transaction after an error. The
        // outer handler puts its own wording in front of this text.
        try {
            const platform::Field& id = RxMemoryOcAnimais[u"ID_ORDEM_COMPRA_GADO"_s];
            // Duplicates may stay in the list, because the statement selects distinct ids: orders
            // 7, 7 and 9 give two links, for 7 and 9.
            QVariantList ordens;
            for (int r = 0; r < RxMemoryOcAnimais.recordCount(); ++r) ordens << RxMemoryOcAnimais.valueAt(r, id);
            banco_.exec(QString::fromUtf8(kInsereOrdensAnimais), {{u"nota"_s, e.nota}, {u"ordens"_s, platform::arrayLiteral(ordens)}});
        } catch (const std::exception& x) {
            throw platform::Error(nNF + u" - Operação não realizada! Problemas ao adicionar o Ordem de Compra de Animais!"_s
                                  + platform::MensagemDe(x));
        }
    }
    // The occurrence reports, each once, and the card sale's financial rule.
    if (g.vinculos && solicita_boletim_ocorrencia == 1 && RxMemoryBO.active() && RxMemoryBO.recordCount() > 0) {
        try {
            // The links come first, since the card test on the next line finds the order through
            // them.
            vinculaBoletins(e.nota);
            if (telaCategoria.paineis && telaCategoria.paineis->regraFinanceira && boletimPedidoVendaCartao(e.nota)) {
                banco_.exec(u"UPDATE tulva_mat.nota_entrada SET regra_financeira_devolucao = 'R' WHERE sequencial_nota_entrada = CAST(:nota AS numeric)"_s,
                            {{u"nota"_s, e.nota}});
                // The engine's copy follows the value just stored, and the field is closed to
                // editing. Should a later phase fail, gravaImportacao clears the rule and opens
                // the field again.
                regraFinanceira = u"R"_s;
                regraFinanceiraHabilitada = false;
            }
        } catch (const std::exception& x) {
            throw platform::Error(nNF + u" - Operação não realizada! Problemas ao adicionar o B.O.!"_s + platform::MensagemDe(x));
        }
    }
    RxMemoryData.first();
}

// Prepares the items for the next phase and stores what the import should remember: the supplier's
// product codes, the unit conversions and the De/Para mappings. Everything works on one snapshot
// of the grid; the merged rows go to RxMemoryDataAux, while RxMemoryData keeps its rows.
void MotorImportacao::preparaItens(EstadoGravacao& e)
{
    Q_UNUSED(e);
    const GravacaoGeracao& g = perfil_.gravacao;
    // gravaCabecalho has left the index on the product alone, so the order is set again before the
    // snapshot. This order also decides which row counts as the last when two rows carry the same
    // code.
    RxMemoryData.setIndexFieldNames(g.agrupamento ? u"ProdutoPara;AgruparMaterial"_s : u"ProdutoPara"_s);
    const std::vector<QVariantMap> linhas = linhasDe(RxMemoryData);
    // Step 1: the supplier's codes, as digits, in one statement.
    QVariantList materiais, codigos, descricoes, ordens;
    for (int i = 0; i < int(linhas.size()); ++i) {
        const QVariantMap& r = linhas[size_t(i)];
        // Only the digits are kept, so AB-00123 becomes 00123. A supplier code without digits,
        // such as ABC, is passed over and nothing is remembered for that row.
        const QString digitos = soDigitos(r.value(u"ProdutoDe"_s).toString());
        if (digitos.isEmpty()) continue;
        materiais << soDigitos(r.value(u"ProdutoPara"_s).toString());
        codigos << digitos;
        descricoes << r.value(u"DescricaoProdutoPara"_s);
        // The four lists grow together, one element per row kept, and the statement joins them by
        // position; a list left shorter would be filled up with NULL by unnest. The position i
        // lets it keep the last row of a material that occurs more than once.
        ordens << i;
    }
    if (!materiais.isEmpty())
        banco_.exec(QString::fromUtf8(kMaterialFornecedor),
                    {{u"fornecedor"_s, codFornec}, {u"materiais"_s, platform::arrayLiteral(materiais)},
                     {u"codigos"_s, platform::arrayLiteral(codigos)}, {u"descricoes"_s, platform::arrayLiteral(descricoes)},
                     {u"ordens"_s, platform::arrayLiteral(ordens)}});
    // Step 2: the merge.
    OpcoesMescla o;
    // A complementary note is exempt in every form. A return is exempt in the newest form only, as
    // the older two have quantidadeNaDevolucao on: under a return category that is no complement
    // this gives false for the newest and true for the others.
    o.verificaQuantidade = (g.quantidadeNaDevolucao || categoriaInt("devolucao") == 0) && categoriaInt("nota_complemento") == 0;
    o.impostoAutomatico = vImpostoEntradaAutomatico;
    o.notaRemessa = g.grupoPorRemessa && vRealizaApontamentoRetornoNotaRemessa == 1;
    o.cte = TipoDocumentoImportado == u"CTe"_s;
    o.agrupamento = g.agrupamento;
    o.grupoPorRemessa = g.grupoPorRemessa;
    o.quantidadeVaziaSempre = g.quantidadeVaziaSempre;
    o.impostosCalculados = g.impostosCalculados;
    tela.btnVisualizaRegrasImpostos = vImpostoEntradaAutomatico;
    std::vector<QVariantMap> mescladas;
    try {
        mescladas = mesclaItens(linhas, o);
    } catch (const ItemSemQuantidade& x) {
        if (!g.recusaEmCaixa) throw;
        recusa(g, g.prefixo ? nNF + u" - "_s + x.message() : x.message());
    }
    // Emptied first, so a second attempt does not store the merged items twice.
    RxMemoryDataAux.emptyTable();
    for (const QVariantMap& m : mescladas) {
        RxMemoryDataAux.append();
        // A merged value whose name has no field in the target is skipped without an error, so a
        // new column must be added to RxMemoryDataAux before it can reach the item phase.
        for (auto it = m.cbegin(); it != m.cend(); ++it)
            if (platform::Field* f = RxMemoryDataAux.findField(it.key())) f->setValue(it.value());
        RxMemoryDataAux.post();
    }
    // Step 3 with the remembered mappings: the walk's rows gathered, then one statement for the
    // conversions and one per mapping table.
    QVariantList cMateriais, cUnidades, cFatores, cOrdens;
    // One set of parallel lists per mapping table. The size must match kMapeamentos, since the
    // same index picks the list here and the statement there.
    struct Lista {
        QVariantList des, paras, ordens;
    } listas[4];
    // Walks the rows as they were before the merge, because each of them has its own unit and De
    // codes, which a merged row could no longer show separately.
    for (int i = 0; i < int(linhas.size()); ++i) {
        const QVariantMap& r = linhas[size_t(i)];
        const auto t = [&r](const char* c) { return r.value(QString::fromLatin1(c)).toString(); };
        const QString unidade = g.unidadeComoDigitada ? t("UnidadeMedida") : t("UnidadeMedida").toUpper();
        // A row without a unit asks for no conversion, which also keeps it out of the newest
        // form's refusal of a missing one.
        if (!unidade.isEmpty()) {
            cMateriais << r.value(u"ProdutoPara"_s);
            cUnidades << unidade;
            cFatores << r.value(u"FatorConversao"_s);
            cOrdens << i;
        }
        // One row may give several mappings, each naming its table. The grouping mark is handed
        // over so that the function can treat such rows apart; it is always false in the oldest
        // form.
        for (const Mapeamento& m : mapeamentosDaLinha(g.agrupamento && marcaAgrupar(t("AgruparMaterial")), t("CfopDe"), t("CfopPara"), t("IcmsDe"),
                                                      t("IcmsPara"), t("IpiDe"), t("IpiPara"), t("CofinsDe"), t("CofinsPara"))) {
            Lista& l = listas[size_t(m.tabela)];
            l.des << m.de;
            l.paras << m.para;
            l.ordens << i;
        }
    }
    // The older forms add a conversion that is missing, so nothing can be refused on this path.
    // When rows 2 and 5 give the same material and unit the factors 12 and 24, the factor of row
    // 5, 24, is kept.
    if (!cMateriais.isEmpty() && g.unidadeComoDigitada) {
        banco_.exec(QString::fromUtf8(kGravaConversoes), {{u"materiais"_s, platform::arrayLiteral(cMateriais)},
                                                          {u"unidades"_s, platform::arrayLiteral(cUnidades)},
                                                          {u"fatores"_s, platform::arrayLiteral(cFatores)},
                                                          {u"ordens"_s, platform::arrayLiteral(cOrdens)}});
    } else if (!cMateriais.isEmpty()) {
        // The newest form changes existing conversions only. PostgreSQL runs the update to its end
        // even though the outer query returns at most one row, and that row is the first unit
        // without a conversion. Factors already changed are undone with the unit when the error is
        // raised.
        const platform::Result falta = banco_.exec(QString::fromUtf8(kAtualizaConversoes),
                                                   {{u"materiais"_s, platform::arrayLiteral(cMateriais)},
                                                    {u"unidades"_s, platform::arrayLiteral(cUnidades)},
                                                    {u"fatores"_s, platform::arrayLiteral(cFatores)},
                                                    {u"ordens"_s, platform::arrayLiteral(cOrdens)}});
        if (falta.rowCount() > 0)
            throw platform::Error(u"Atenção! Para a conversão de unidade automática é necessário cadastrar o tipo de unidade "_s
                                  + falta.value(0, 0).toString() + u" ou informar manualmente um tipo de unidade já cadastrado."_s);
    }
    const double categoria = frame::TextoParaValor(tela.edt_CategoriaEntrada, 0);
    // A table without mappings is passed over, so a document whose rows yield no IPI codes sends
    // no IPI statement. All of them are stored under the category typed on the screen.
    for (size_t t = 0; t < 4; ++t)
        if (!listas[t].des.isEmpty())
            banco_.exec(QString::fromUtf8(kMapeamentos[t]), {{u"categoria"_s, categoria},
                                                             {u"des"_s, platform::arrayLiteral(listas[t].des)},
                                                             {u"paras"_s, platform::arrayLiteral(listas[t].paras)},
                                                             {u"ordens"_s, platform::arrayLiteral(listas[t].ordens)}});
    // Puts the grid back on its first row for the phase that follows.
    RxMemoryData.first();
}

} // namespace tulva::entry_notes::xml_import
