// The engine's from-to mapping: the bound lookups of the remembered mappings and the rules.
#include "entry_notes/xml_import/DeParaItens.h"
#include "entry_notes/xml_import/MotorImportacao.h"

#include "frame/Texto.h"
#include "platform/Connection.h"
#include "platform/Numbers.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::xml_import {

namespace {

// Q_MaterialFornecedor: the save keeps a supplier's code as its digits (TULVA.SO_NUMERO), so the
// document's code is compared by its digits too; a code without digits has no key.
const QString kMaterialFornecedor = uR"(
SELECT mf.codigo_material, m.nome AS descricao, mf.codigo_fornecedor,
       COALESCE(m.sequencial_classificacao_fiscal, 0) AS id_classificacao_fiscal
  FROM tulva_mat.material_fornecedor mf
  JOIN tulva_mat.fornecedor f ON f.codigo_fornecedor = mf.codigo_fornecedor
  LEFT JOIN tulva_mat.material m ON m.codigo_material = mf.codigo_material
 WHERE f.cgc = CAST(:CGC AS varchar)
   AND tulva.so_numero(mf.codigo_material_fornecedor) = tulva.so_numero(CAST(:CODIGO_MATERIAL_FORNECEDOR AS varchar))
   AND tulva.so_numero(CAST(:CODIGO_MATERIAL_FORNECEDOR AS varchar)) <> ''
 ORDER BY mf.codigo_fornecedor, mf.codigo_material
 LIMIT 1)"_s;

// The remembered CFOP for the issuer's one, kept per entry category: the same code can map
// differently in two categories.
const QString kNatOperacao = uR"(
SELECT codigo_natureza_operacao_para FROM tulva_mat.depara_natureza_operacao
 WHERE codigo_natureza_operacao_de = CAST(:CODIGO_NATUREZA_OPERACAO_DE AS varchar)
   AND sequencial_categoria_entrada = CAST(:SEQUENCIAL_CATEGORIA_ENTRADA AS numeric))"_s;

// CODIGO_ST_DE expects the key as chaveIcmsDe builds it, where an item without a situation asks
// with "000".
const QString kSTIcmsPara = uR"(
SELECT codigo_st_para FROM tulva_mat.depara_situacao_tributaria
 WHERE codigo_st_de = CAST(:CODIGO_ST_DE AS varchar)
   AND sequencial_categoria_entrada = CAST(:SEQUENCIAL_CATEGORIA_ENTRADA AS numeric))"_s;

// The category parameter is CODIGO_CATEGORIA_ENTRADA here and in the PIS/COFINS query, but
// SEQUENCIAL_CATEGORIA_ENTRADA in the two above; the names bound below must follow each query.
const QString kIPIPara = uR"(
SELECT codigo_situacao_ipi_para FROM tulva_mat.depara_situacao_tributaria_ipi
 WHERE codigo_situacao_ipi_de = CAST(:CODIGO_SITUACAO_IPI_DE AS varchar)
   AND sequencial_categoria_entrada = CAST(:CODIGO_CATEGORIA_ENTRADA AS numeric))"_s;

// Q_PISCofinsPara: the Para situation with its default rates by the company's incidence (1 or
// empty: non-cumulative).
const QString kPISCofinsPara = uR"(
SELECT d.codigo_st_pis_cofins_para,
       CASE WHEN COALESCE(e.incidencia_trib_pis_cofins, 1) = 1 THEN s.aliq_pis_nao_cumulativo ELSE s.aliq_pis_cumulativo END
         AS aliq_pis_default,
       CASE WHEN COALESCE(e.incidencia_trib_pis_cofins, 1) = 1 THEN s.aliq_cofins_nao_cumulativo ELSE s.aliq_cofins_cumulativo END
         AS aliq_cofins_default
  FROM tulva_mat.depara_st_pis_cofins d
  LEFT JOIN tulva_fis.empresa e ON e.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)
  LEFT JOIN LATERAL (SELECT * FROM tulva_fis.situacao_tributaria_pis_cofins x
                      WHERE x.codigo_situacao_pis_cofins = d.codigo_st_pis_cofins_para
                      ORDER BY x.operacao LIMIT 1) s ON true
 WHERE d.codigo_st_pis_cofins_de = CAST(:CODIGO_ST_PIS_COFINS_DE AS varchar)
   AND d.sequencial_categoria_entrada = CAST(:CODIGO_CATEGORIA_ENTRADA AS numeric))"_s;

// Q_UltimoLancamento: the latest earlier item by entry date.
const QString kUltimoLancamento = uR"(
SELECT i.situacao_tributaria_ipi, i.situacao_tributaria_icms, i.situacao_tributaria_pis
  FROM tulva_mat.item_entrada i
  JOIN tulva_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada
 WHERE i.codigo_material = CAST(:codigo_material AS numeric)
   AND i.codigo_natureza_operacao = CAST(:codigo_natureza_operacao AS numeric)
   AND n.codigo_fornecedor = CAST(:codigo_fornecedor AS numeric)
 ORDER BY n.data_entrada DESC NULLS LAST, n.sequencial_nota_entrada DESC
 LIMIT 1)"_s;

// Q_BuscaParametroImport: the category's parameter of a description, any case.
const QString kBuscaParametroImport = uR"(
SELECT p.codigo_material, p.unidade_medida, p.material_descricao_de, p.cst_icms, p.aliquota_icms, p.cst_ipi,
       p.aliquota_ipi, p.cst_pis_cofins, p.aliquota_pis, p.aliquota_cofins,
       COALESCE(m.sequencial_classificacao_fiscal, 0) AS id_classificacao_fiscal
  FROM tulva_mat.parametro_import_xml_cte p
  LEFT JOIN tulva_mat.material m ON m.codigo_material = p.codigo_material
 WHERE p.sequencial_categoria_entrada = CAST(:P_SEQUENCIAL_CATEGORIA AS numeric)
   AND upper(p.material_descricao_de) = upper(CAST(:P_MATERIAL AS varchar))
 ORDER BY p.id_parametro_import_xml_cte
 LIMIT 1)"_s;

// Read by position below: 0 the description, 1 the return flag, 2 the auxiliary-quantity flag. A
// new column belongs at the end.
const QString kCategoria = uR"(
SELECT descricao, COALESCE(devolucao, 0) AS devolucao, COALESCE(informar_qtde_aux_mov_estoque, 0) AS informar_qtde_aux_mov_estoque
  FROM tulva_mat.categoria_nota_entrada
 WHERE numero = CAST(:numero AS numeric))"_s;

// No row and a null column both give an empty text, so the callers see "nothing remembered" in one
// form only.
QString texto(const platform::Result& r, int coluna) { return r.rowCount() == 0 || r.isNull(0, coluna) ? QString() : r.value(0, coluna).toString(); }

} // namespace

// Gathers what the mapping needs (a context of texts and flags, the lookups as functions, a
// working copy of the form's state) and hands it to the mapping functions, which know neither the
// engine nor the connection. Any failure leaves as an exception, after the guards below have run.
void MotorImportacao::buscaDeParaCategoria()
{
    const double categoria = frame::TextoParaValor(tela.edt_CategoriaEntrada, 0);
    // Written as a negation so that NaN stops here as well as zero and negative categories.
    if (!(categoria > 0)) return;
    // The newest form marks the category applied here; the older ones' category handler marks it
    // before calling the mapping.
    if (perfil_.mapeamentoMarcaCategoria) old_Categoria = categoria;

    const platform::Result cat = banco_.exec(kCategoria, {{u"numero"_s, categoria}});
    const bool devolucao = cat.rowCount() > 0 && cat.value(0, 1).toInt() == 1;
    // The middle form keeps the category's auxiliary-quantity flag for its save's purchase quantity.
    if (perfil_.geracao == Geracao::V2) calcula_qtd = cat.rowCount() > 0 ? cat.value(0, 2).toDouble() : 0;
    ContextoDePara c;
    c.geracao = perfil_.geracao;
    c.automatico = vImpostoEntradaAutomatico;
    c.regraAusenteEmDialogos = perfil_.regraAusenteEmDialogos;
    c.fecha = fechaPelaSaida;
    // The middle form lists each item's order number (xPed) among the purchase orders.
    if (perfil_.geracao == Geracao::V2)
        c.ordemDoItem = [this](const QString& xPed) {
            RxMemoryOrdemCompra.append();
            // Set only for V2. In the other generations the function stays empty, and the mapping
            // tests it before calling.
            RxMemoryOrdemCompra[u"NUMERO_ORDEM_COMPRA"_s].setValue(xPed);
            RxMemoryOrdemCompra.post();
        };
    // Goes through an integer because QString::number of a double keeps six significant digits:
    // 1234567 would show as "1.23457e+06" in the messages.
    c.categoria = QString::number(static_cast<qint64>(categoria));
    c.categoriaDescricao = texto(cat, 0);
    c.uf = UF;
    c.ufEmpresa = UfEmpresa;
    c.natureza = NaturezaEstabelecimento;
    // In a return category the other party is a client, otherwise a supplier. This description
    // goes into the messages and the code chosen below goes into the rule lookups, so both must
    // follow the same flag.
    c.enquadramento = devolucao ? EnquadramentoClienteDescricao : EnquadramentoFornecedorDescricao;
    c.dataEntrada = tela.edt_Data;
    c.remetente = tela.L_Remetente;
    c.idEntidade = IdEntidade;
    const int enquadramento = devolucao ? EnquadramentoCliente : EnquadramentoFornecedor;
    // A text not in this format gives an invalid QDate, which is passed to the rule lookups as it
    // is.
    const QDate data = QDate::fromString(tela.edt_Data, u"dd/MM/yyyy"_s);
    const qint64 cat64 = static_cast<qint64>(categoria), entidade = static_cast<qint64>(IdEntidade);

    // Prepared once for the run, run once per item.
    auto materialFornecedor = banco_.prepare(kMaterialFornecedor);
    auto natOperacao = banco_.prepare(kNatOperacao);
    auto stIcms = banco_.prepare(kSTIcmsPara);
    auto ipi = banco_.prepare(kIPIPara);
    auto pisCofins = banco_.prepare(kPISCofinsPara);
    auto ultimo = banco_.prepare(kUltimoLancamento);
    auto parametro = banco_.prepare(kBuscaParametroImport);

    // The lookups capture this function's locals by reference, the prepared statements among them.
    // They may be called only while this function runs, so q must not be stored for later use.
    ConsultasDePara q;
    q.materialFornecedor = [&](const QString& produto) -> std::optional<MaterialLembrado> {
        // Matches on the issuer's CNPJ together with the product code, since two suppliers may use
        // the same code for different materials.
        const platform::Result r = materialFornecedor->exec({{u"CGC"_s, CNPJEmitente}, {u"CODIGO_MATERIAL_FORNECEDOR"_s, produto}});
        if (r.rowCount() == 0) return std::nullopt;
        // The supplier code is kept beside the material because the search for the latest earlier
        // entry needs both.
        return MaterialLembrado{r.value(0, 0), texto(r, 1), r.value(0, 2).toDouble(), r.value(0, 3).toInt()};
    };
    q.natOperacao = [&](const QString& de) {
        return texto(natOperacao->exec({{u"CODIGO_NATUREZA_OPERACAO_DE"_s, de}, {u"SEQUENCIAL_CATEGORIA_ENTRADA"_s, categoria}}), 0);
    };
    q.stIcms = [&](const QString& de) {
        return texto(stIcms->exec({{u"CODIGO_ST_DE"_s, de}, {u"SEQUENCIAL_CATEGORIA_ENTRADA"_s, categoria}}), 0);
    };
    q.ipi = [&](const QString& de) {
        return texto(ipi->exec({{u"CODIGO_SITUACAO_IPI_DE"_s, de}, {u"CODIGO_CATEGORIA_ENTRADA"_s, categoria}}), 0);
    };
    q.pisCofins = [&](const QString& de) -> std::optional<PisCofinsLembrado> {
        const platform::Result r = pisCofins->exec(
            {{u"CODIGO_ST_PIS_COFINS_DE"_s, de}, {u"CODIGO_CATEGORIA_ENTRADA"_s, categoria}, {u"CODIGO_EMPRESA"_s, CodigoEmpresa}});
        if (r.rowCount() == 0) return std::nullopt;
        // The rates stay variants so that a null, which the left joins can yield, remains distinct
        // from a rate of 0.
        return PisCofinsLembrado{texto(r, 0), r.value(0, 1), r.value(0, 2)};
    };
    q.ultimoLancamentoIpi = [&](const QVariant& material, double cfop, double fornecedor) {
        // Only column 0, the IPI situation, is used from this query.
        return texto(ultimo->exec({{u"codigo_material"_s, material}, {u"codigo_natureza_operacao"_s, cfop}, {u"codigo_fornecedor"_s, fornecedor}}), 0);
    };
    q.parametroCTe = [&](const QString& descricao) -> std::optional<ParametroCTe> {
        const platform::Result r = parametro->exec({{u"P_SEQUENCIAL_CATEGORIA"_s, categoria}, {u"P_MATERIAL"_s, descricao}});
        if (r.rowCount() == 0) return std::nullopt;
        // The columns are taken out of order: the situations (3, 5, 7) come first, then the rates
        // for ICMS, IPI, PIS and COFINS (4, 6, 8, 9). A change to the query's column list must be
        // carried over here.
        return ParametroCTe{r.value(0, 0), texto(r, 1), texto(r, 2), texto(r, 3), texto(r, 5), texto(r, 7),
                            r.value(0, 4), r.value(0, 6), r.value(0, 8), r.value(0, 9), r.value(0, 10).toInt()};
    };
    q.regraICMS = [&](int classificacao) {
        // The ICMS lookup goes by the states, the establishment's nature and the party's
        // classification; the IPI one goes by the entity instead, and the PIS/COFINS one by both
        // entity and classification.
        return tax_rules::BuscaRegraICMSEntrada(cat64, UF, UfEmpresa, NaturezaEstabelecimento, enquadramento, classificacao, data, banco_);
    };
    q.regraIPI = [&](int classificacao) { return tax_rules::BuscaRegraIPIEntrada(cat64, classificacao, entidade, data, banco_); };
    q.regraPISCOFINS = [&](int classificacao) {
        return tax_rules::BuscaRegraPISCOFINSEntrada(cat64, classificacao, enquadramento, entidade, data, banco_);
    };

    // Starts from the form's present values, so whatever the mapping does not touch is written
    // back unchanged.
    EstadoDePara estado{IdClassificacaoFiscal, permiteAlterarAliqPISCOFINS, tela.btnVisualizaRegrasImpostos};
    struct Devolve { // the form's values follow the mapping, by failure too
        MotorImportacao& m;
        EstadoDePara& e;
        ~Devolve()
        {
            m.IdClassificacaoFiscal = e.IdClassificacaoFiscal;
            m.permiteAlterarAliqPISCOFINS = e.permiteAlterarAliqPISCOFINS;
            m.tela.btnVisualizaRegrasImpostos = e.btnVisualizaRegrasImpostos;
        }
    } devolve{*this, estado};
    // Raised for the length of the mapping and lowered by the guard on every way out. Guards are
    // destroyed in reverse order: the flag falls first, then devolve writes back, and only then
    // does estado end, so estado must stay declared before devolve.
    mapeando_ = true;
    struct Fim {
        bool& b;
        ~Fim() { b = false; }
    } fim{mapeando_};
    if (TipoDocumentoImportado == u"NFe"_s) {
        // With no document loaded nothing is mapped, yet both guards still run.
        if (!documento_) return;
        // The mapping only appends rows and nothing in this function empties RxMemoryData, so rows
        // already there stay in front of the new ones.
        mapeiaItensNFe(RxMemoryData, leItens(documento_->document->root(), perfil_.geracao), q, c, estado);
    } else {
        // Any document type other than "NFe" takes this way. It works on values already read into
        // lido_, not on the document itself.
        mapeiaFreteCTe(RxMemoryData, lido_.cabecalho.valorServico, lido_.componentes, lido_.cabecalho.CFOP, lido_.icmsCTe, q, c, estado);
    }
}

} // namespace tulva::entry_notes::xml_import
