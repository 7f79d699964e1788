// The item phase of the save, every form's by its profile: the entry items of the merged rows with
// their credits, bases and taxes, and the note's cost objects from the whole cost distribution (the
// oldest form: each direct-application item's split of its orders) and, in the oldest form, the
// note's tax lines; the unattended Multi CT-e run's distribution row.
#include "entry_notes/base/JanelasNotaEntrada.h"
#include "entry_notes/xml_import/DistribuicaoCusto.h"
#include "entry_notes/xml_import/GravacaoImportacao.h"
#include "entry_notes/xml_import/Preparada.h"
#include "entry_notes/xml_import/ItensImportacao.h"
#include "entry_notes/xml_import/MotorImportacao.h"
#include "frame/Texto.h"
#include "platform/Abort.h"
#include "platform/Database.h"
#include "platform/Numbers.h"

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::xml_import {

namespace {

// The three situations of every merged row at once, each the first row of its table (an ICMS or
// IPI code padded with "0" to three characters by the caller).
const char* const kSituacoes = R"(
SELECT l.ordem,
       ipi.tipo AS ipi_tipo, ipi.achou AS ipi_achou,
       icms.tipo AS icms_tipo, icms.st AS icms_st, icms.achou AS icms_achou,
       pc.tipo AS pc_tipo, pc.zero AS pc_zero, pc.achou AS pc_achou
  FROM unnest(CAST(:ipis AS varchar[]), CAST(:icmss AS varchar[]), CAST(:pis_cofins AS varchar[]), CAST(:ordens AS integer[]))
       AS l(ipi, icms, pis_cofins, ordem)
  LEFT JOIN LATERAL (SELECT s.codigo_tipo_tributacao AS tipo, 1 AS achou FROM tulva_fis.situacao_tributaria_ipi s
                      WHERE s.codigo_situacao_ipi = l.ipi ORDER BY s.operacao LIMIT 1) ipi ON true
  LEFT JOIN LATERAL (SELECT s.codigo_tipo_tributacao AS tipo, s.substituicao_tributaria AS st, 1 AS achou
                       FROM tulva_fis.situacao_tributaria s WHERE s.codigo = l.icms LIMIT 1) icms ON true
  LEFT JOIN LATERAL (SELECT s.codigo_tipo_tributacao AS tipo, s.tributado_aliquota_zero AS zero, 1 AS achou
                       FROM tulva_fis.situacao_tributaria_pis_cofins s
                      WHERE s.codigo_situacao_pis_cofins = l.pis_cofins ORDER BY s.operacao LIMIT 1) pc ON true
 ORDER BY l.ordem)";

// The stock-room and unit checks of every merged row at once: the first row, in the items' order,
// whose stock room is not allowed for its material or whose unit is not registered, with the two
// answers; no row when all pass.
const char* const kConfereItens = R"(
SELECT c.ordem, c.almoxarifado_permitido, c.unidade_existe
  FROM (SELECT l.ordem,
               CAST(EXISTS (SELECT 1 FROM tulva_mat.estoque e
                             WHERE e.codigo_almoxarifado = l.almoxarifado AND e.codigo_material = l.material) AS integer)
                 AS almoxarifado_permitido,
               CAST(EXISTS (SELECT 1 FROM tulva_mat.unidade_medida u WHERE u.codigo_unidade_medida = l.unidade) AS integer)
                 AS unidade_existe
          FROM unnest(CAST(:almoxarifados AS numeric[]), CAST(:materiais AS numeric[]), CAST(:unidades AS varchar[]),
                      CAST(:ordens AS integer[])) AS l(almoxarifado, material, unidade, ordem)) c
 WHERE c.almoxarifado_permitido = 0 OR c.unidade_existe = 0
 ORDER BY c.ordem
 LIMIT 1)";

// Q_InsereItemNota: one entry item; the credit type and base by the CFOP (the smallest of each,
// NULL without rows) and the material's IPI-in-ICMS-base mark (the older forms: 0) are read inside
// it. A column a form does not write is bound Null.
const char* const kInsereItem = R"(
INSERT INTO tulva_mat.item_entrada (
  codigo_almoxarifado, codigo_material, sequencial_nota_entrada, quantidade, valor_unitario, valor_total, ipi, icms,
  percentual_desconto, percentual_acrescimo, valor_desconto, valor_acrescimo, codigo_unidade_medida, quantidade_conversao,
  reducao_icms, credita_ipi, credita_icms, valor_mercadoria, valor_ipi, sequencial_item_entrada, valor_unitario_item,
  percentual_desconto_item, valor_desconto_item, unidade_entrada, quantidade_und, aplicacao_direta, codigo_natureza_operacao,
  codigo_situacao_tributaria, credita_pis, credita_cofins, aliquota_pis, aliquota_cofins, situacao_tributaria_icms,
  base_calculo_icms, aliquota_icms_nfe, valor_icms_nfe, base_calculo_icms_st, aliquota_icms_st, valor_icms_st,
  situacao_tributaria_ipi, base_calculo_ipi, aliquota_ipi_nfe, situacao_tributaria_pis, base_calculo_pis,
  aliquota_percentual_pis, valor_pis_nfe, situacao_tributaria_cofins, base_calculo_cofins, aliquota_percentual_cofins,
  valor_cofins_nfe, desconto_nota, acrescimo_nota, credita_icms_st, aliquota_reducao_icms_st, valor_frete,
  codigo_tipo_credito, codigo_base_credito, credito_presumido_pis_cofins, base_calculo_iss, aliquota_iss, valor_iss,
  despesas_acessorias, tributacao_alterada_manual, numero_parcela_ciap_bem, valor_original_ciap_bem,
  destaca_ipi_base_calculo_icms, despesas_aduaneiras, base_calculo_importacao, valor_imposto_importacao, iof, valor_ipi_nfe,
  liberado_valor_icms_nfe, liberado_valor_ipi_nfe, liberado_valor_pis_nfe, liberado_valor_cofins_nfe, liberado_valor_iss,
  sequencial_nota_saida, quantidade_caixa, id_parametro_imp_ent_icms, id_parametro_imp_ent_ipi,
  id_parametro_imp_ent_piscofins, base_calculo_icms_st_retido, aliquota_icms_st_retido, aliquota_red_icms_st_retido,
  formato_icms_st_retido, valor_icms_st_retido)
VALUES (
  CAST(:almoxarifado AS numeric), CAST(:material AS numeric), CAST(:nota AS numeric), CAST(:quantidade AS numeric),
  CAST(:valor_unitario AS numeric), CAST(:valor_total AS numeric), CAST(:ipi AS numeric), CAST(:icms AS numeric),
  0, 0, 0, 0, CAST(:unidade AS varchar), CAST(:quantidade_conversao AS numeric),
  CAST(:reducao_icms AS numeric), CAST(:credita_ipi AS numeric), CAST(:credita_icms AS numeric), CAST(:valor_mercadoria AS numeric),
  CAST(:valor_ipi AS numeric), nextval('tulva_mat.sq_item_entrada'), CAST(:valor_unitario_item AS numeric),
  0, CAST(:desconto AS numeric), CAST(:unidade_entrada AS varchar), CAST(:quantidade_und AS numeric),
  CAST(:aplicacao_direta AS numeric), CAST(NULLIF(:cfop, '') AS numeric),
  CAST(:icms_para AS varchar), CAST(:credita_pis AS numeric), CAST(:credita_pis AS numeric), CAST(:aliquota_pis AS numeric),
  CAST(:aliquota_cofins AS numeric), CAST(:icms_para AS varchar),
  CAST(:base_icms AS numeric), CAST(:aliquota_icms_nfe AS numeric), CAST(:valor_icms_nfe AS numeric),
  CAST(:base_icms_st AS numeric), CAST(:aliquota_icms_st AS numeric), CAST(:valor_icms_st AS numeric),
  CAST(:ipi_para AS varchar), CAST(:base_ipi AS numeric), CAST(:aliquota_ipi_nfe AS numeric), CAST(:pis_cofins_para AS varchar),
  CAST(:base_pis AS numeric), CAST(:aliquota_pis AS numeric), CAST(:valor_pis_nfe AS numeric), CAST(:pis_cofins_para AS varchar),
  CAST(:base_cofins AS numeric), CAST(:aliquota_cofins AS numeric), CAST(:valor_cofins_nfe AS numeric),
  0, 0, CAST(:credita_icms_st AS numeric), CAST(:reducao_icms AS numeric), CAST(:frete AS numeric),
  (SELECT min(t.codigo_tipo_credito) FROM tulva_fis.tipo_credito_cfop t
    WHERE t.codigo_natureza_operacao = CAST(NULLIF(:cfop, '') AS numeric)),
  (SELECT min(b.codigo_base_credito) FROM tulva_fis.base_credito_cfop b
    WHERE b.codigo_natureza_operacao = CAST(NULLIF(:cfop, '') AS numeric)),
  0, 0, 0, 0, CAST(:despesas AS numeric), 0, 0, 0,
  CASE WHEN CAST(:destaca_material AS integer) = 1
       THEN (SELECT m.destaca_ipi_base_calculo_icms FROM tulva_mat.v_material m WHERE m.codigo_material = CAST(:material AS numeric))
       ELSE 0 END,
  0, 0, 0, 0, CAST(:valor_ipi_nfe AS numeric),
  CAST(:liberado AS numeric), CAST(:liberado AS numeric), CAST(:liberado AS numeric), CAST(:liberado AS numeric),
  CAST(:liberado AS numeric), NULLIF(CAST(:nota_saida AS numeric), 0), CAST(:caixas AS numeric),
  CAST(:regra_icms AS numeric), CAST(:regra_ipi AS numeric), CAST(:regra_pis_cofins AS numeric),
  CAST(:base_st_retido AS numeric), CAST(:aliquota_st_retido AS numeric), CAST(:reducao_st_retido AS numeric),
  CAST(:formato_st_retido AS varchar), CAST(:valor_st_retido AS numeric))
RETURNING sequencial_item_entrada)";

// Q_InsereDistribuicaoCusto over the whole distribution: a row without stock room takes the last
// merged item's; a row without cost object stores NULL.
const char* const kInsereObjetosCusto = R"(
INSERT INTO tulva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, codigo_material, codigo_almoxarifado,
                                                 sequencial_nota_entrada, codigo_objeto_custo, codigo_empenho, valor)
SELECT nextval('tulva_mat.sq_objeto_custo_item_entrada'), CAST(l.material AS numeric),
       COALESCE(NULLIF(l.almoxarifado, 0), CAST(:ultimo_almoxarifado AS numeric)), CAST(:nota AS numeric),
       CAST(NULLIF(btrim(l.objeto_custo), '') AS numeric), l.empenho, l.valor
  FROM unnest(CAST(:materiais AS varchar[]), CAST(:almoxarifados AS numeric[]), CAST(:objetos AS varchar[]),
              CAST(:empenhos AS numeric[]), CAST(:valores AS numeric[]), CAST(:ordens AS integer[]))
       AS l(material, almoxarifado, objeto_custo, empenho, valor, ordem)
 ORDER BY l.ordem)";

// The middle form's purchase factor of each merged row's material for its unit, at once.
const char* const kFatoresCompra = R"(
SELECT tulva_mat.f_fator_conversao_compra(CAST(NULLIF(l.material, '') AS numeric), l.unidade) AS fator_conversao
  FROM unnest(CAST(:materiais AS varchar[]), CAST(:unidades AS varchar[]), CAST(:ordens AS integer[])) AS l(material, unidade, ordem)
 ORDER BY l.ordem)";

const char* const kGeraTributacaoItem = "CALL tulva_mat_pkg_tributacao_entrada.gera_tributacao_item(CAST(:nota AS numeric))";

// A situation code padded on the left with "0" to three characters; longer codes unchanged.
QString tres(const QString& codigo) { return codigo.size() < 3 ? codigo.rightJustified(3, u'0') : codigo; }

// The withheld-ST format as its text column takes it (a number without decimals), Null without one.
QVariant formato(const QVariant& v)
{
    if (v.isNull() || v.toString().isEmpty()) return {};
    bool numero = false;
    const double d = v.toDouble(&numero);
    return numero ? QVariant(QString::number(d, 'g', 15)) : QVariant(v.toString());
}

// A row's situation of one table from the lookup's columns (prefix "ipi", "icms" or "pc").
SituacaoItem situacaoDe(const platform::Result& r, int linha, const QString& prefixo)
{
    SituacaoItem s;
    s.encontrada = !r.value(linha, prefixo + u"_achou"_s).isNull();
    s.tipoTributacao = r.value(linha, prefixo + u"_tipo"_s).toInt();
    if (prefixo == u"icms"_s) s.substituicao = r.value(linha, u"icms_st"_s).toInt();
    if (prefixo == u"pc"_s) s.aliquotaZero = r.value(linha, u"pc_zero"_s).toInt();
    return s;
}

} // namespace

void MotorImportacao::gravaItensNota(double nota)
{
    platform::MemDataset& d = RxMemoryDataAux;
    const QStringList nomes = d.fieldNames();
    const auto linhaAtual = [&]() {
        QVariantMap m;
        for (const QString& n : nomes) m.insert(n, d[n].value());
        return m;
    };
    const auto num = [](const QVariantMap& m, const char* c) { return platform::valueOrZero(m.value(QString::fromLatin1(c))); };
    const auto txt = [](const QVariantMap& m, const char* c) { return m.value(QString::fromLatin1(c)).toString(); };

    // The three situations of every row in one statement; the stock rooms, materials and units
    // for the checks.
    QVariantList ipis, icmss, pisCofins, ordens, almoxarifados, materiaisItens, unidadesItens;
    for (int r = 0; r < d.recordCount(); ++r) {
        ipis << tres(d.valueAt(r, d[u"IpiPara"_s]).toString());
        icmss << tres(d.valueAt(r, d[u"IcmsPara"_s]).toString());
        pisCofins << d.valueAt(r, d[u"CofinsPara"_s]).toString();
        almoxarifados << platform::valueOrZero(d.valueAt(r, d[u"CodigoAlmoxarifado"_s]));
        materiaisItens << platform::valueOrZero(d.valueAt(r, d[u"ProdutoPara"_s]));
        unidadesItens << unidadeConferida(d.valueAt(r, d[u"UnidadeMaterial"_s]).toString());
        ordens << r;
    }
    // Every row's stock room and unit checked before anything is written; the first refused row
    // in the items' order is refused as the one-row checks refuse it (the stock room before the
    // unit), the grid standing on it.
    if (!ordens.isEmpty()) {
        const platform::Result recusada =
            banco_.exec(QString::fromUtf8(kConfereItens), {{u"almoxarifados"_s, platform::arrayLiteral(almoxarifados)},
                                                          {u"materiais"_s, platform::arrayLiteral(materiaisItens)},
                                                          {u"unidades"_s, platform::arrayLiteral(unidadesItens)},
                                                          {u"ordens"_s, platform::arrayLiteral(ordens)}});
        if (recusada.rowCount() > 0) {
            const int r = recusada.value(0, 0).toInt();
            d.setRecNo(r + 1);
            if (recusada.value(0, 1).toInt() == 0
                && !almoxarifadoNaoPermitido(almoxarifados[r].toDouble(), materiaisItens[r].toDouble()))
                platform::abortSilently();
            unidadeInexistente();
        }
    }
    platform::Result situacoes;
    if (!ordens.isEmpty())
        situacoes = banco_.exec(QString::fromUtf8(kSituacoes), {{u"ipis"_s, platform::arrayLiteral(ipis)},
                                                               {u"icmss"_s, platform::arrayLiteral(icmss)},
                                                               {u"pis_cofins"_s, platform::arrayLiteral(pisCofins)},
                                                               {u"ordens"_s, platform::arrayLiteral(ordens)}});

    // The middle form's QUANTIDADE_UND by the purchase factor (retornaQtd), every row's at once.
    using Itens = GravacaoGeracao::Itens;
    const Itens& g = perfil_.gravacao.itens;
    platform::Result fatores;
    if (g.quantidades == Itens::Quantidades::RetornaQtd && calcula_qtd == 0 && !ordens.isEmpty()) {
        QVariantList materiais, unidades;
        for (int r = 0; r < d.recordCount(); ++r) {
            materiais << d.valueAt(r, d[u"ProdutoPara"_s]).toString();
            unidades << d.valueAt(r, d[u"UnidadeMaterial"_s]).toString();
        }
        fatores = banco_.exec(QString::fromUtf8(kFatoresCompra), {{u"materiais"_s, platform::arrayLiteral(materiais)},
                                                                  {u"unidades"_s, platform::arrayLiteral(unidades)},
                                                                  {u"ordens"_s, platform::arrayLiteral(ordens)}});
    }
    RegrasValoresItem regras;
    regras.quantidades = g.quantidades == Itens::Quantidades::RetornaQtd ? RegrasValoresItem::Quantidades::RetornaQtd
                         : g.quantidades == Itens::Quantidades::Convertida ? RegrasValoresItem::Quantidades::Convertida
                                                                            : RegrasValoresItem::Quantidades::PelaConvertida;
    regras.ipiNoTotal = g.ipiNoTotal;
    regras.antigas = g.regrasAntigas;
    aplicacaoDiretaGravada = false;
    ObjetosCusto rateios;

    const bool cte = TipoDocumentoImportado == u"CTe"_s;
    const double totalNota = valorDocumento(cabecalho().ValorTotal);
    const bool automatico = g.regrasImposto && vImpostoEntradaAutomatico;
    const QVariant liberado = automatico ? 0 : 1;
    // Every row's insert bound here and sent after the loop, all in one pipeline.
    std::vector<platform::Params> insercoes;
    insercoes.reserve(size_t(d.recordCount()));
    double ultimoAlmoxarifado = 0;
    d.first();
    for (int r = 0; r < d.recordCount(); ++r) {
        d.setRecNo(r + 1);
        QVariantMap l = linhaAtual();
        const double almoxarifado = num(l, "CodigoAlmoxarifado"), material = num(l, "ProdutoPara");
        ultimoAlmoxarifado = almoxarifado;
        const QVariant notaSaida = !g.colunasRecentes                          ? QVariant()
                                   : vRealizaApontamentoRetornoNotaRemessa == 1 ? QVariant(num(l, "SequencialNotaSaida"))
                                                                                : QVariant(0);
        // A column of the newer forms only: Null in the others.
        const auto recente = [&](const QVariant& valor) { return g.colunasRecentes ? valor : QVariant(); };
        if (regras.quantidades == RegrasValoresItem::Quantidades::RetornaQtd)
            regras.quantidadeUnd = retornaQtd(calcula_qtd, fatores.rowCount() > r ? fatores.value(r, 0) : QVariant(),
                                              num(l, "ProdutoQtde"), num(l, "QuantidadeConvertida"));
        const ValoresItemEntrada v =
            valoresItemEntrada(l, situacaoDe(situacoes, r, u"ipi"_s), situacaoDe(situacoes, r, u"icms"_s),
                               situacaoDe(situacoes, r, u"pc"_s), cte, totalNota, regras);
        if (v.algumCredito()) geraCustoMedio = true;
        // The completed bases and recomputed taxes back into the merged row.
        d.edit();
        for (const char* c : {"BaseCalculoIcms", "BaseCalculoIPI", "BaseCalculoPIS", "BaseCalculoCofins", "ValorIPI", "ValorPIS", "ValorCofins"})
            if (platform::Field* f = d.findField(QString::fromLatin1(c))) f->setValue(l.value(QString::fromLatin1(c)));
        d.post();
        const auto regra = [&](const char* c) { return automatico ? l.value(QString::fromLatin1(c)) : QVariant(); };
        insercoes.push_back({
            {u"almoxarifado"_s, almoxarifado},
            {u"material"_s, material},
            {u"nota"_s, nota},
            {u"quantidade"_s, v.quantidade},
            {u"valor_unitario"_s, v.valorUnitario},
            {u"valor_total"_s, v.valorTotal},
            {u"ipi"_s, v.ipi},
            {u"icms"_s, v.icms},
            {u"unidade"_s, txt(l, "UnidadeMaterial")},
            {u"quantidade_conversao"_s, v.quantidadeConversao},
            {u"reducao_icms"_s, num(l, "ReducaoIcms")},
            {u"credita_ipi"_s, int(v.creditaIpi)},
            {u"credita_icms"_s, int(v.creditaIcms)},
            {u"valor_mercadoria"_s, v.valorMercadoria},
            {u"valor_ipi"_s, v.valorIpi},
            {u"valor_unitario_item"_s, num(l, "ProdutoUnitario")},
            {u"desconto"_s, num(l, "DescontoItem")},
            {u"unidade_entrada"_s, txt(l, g.unidadeEntradaEstoque ? "UnidadeEstoque" : "UnidadeMaterial")},
            {u"quantidade_und"_s, v.quantidadeUnd},
            {u"aplicacao_direta"_s, num(l, "AplicacaoDireta")},
            {u"cfop"_s, txt(l, "CfopPara")},
            {u"icms_para"_s, txt(l, "IcmsPara")},
            {u"credita_pis"_s, int(v.creditaPisCofins)},
            {u"aliquota_pis"_s, v.aliquotaPis},
            {u"aliquota_cofins"_s, v.aliquotaCofins},
            {u"base_icms"_s, v.baseIcms},
            {u"aliquota_icms_nfe"_s, v.aliquotaIcmsNfe},
            {u"valor_icms_nfe"_s, v.valorIcmsNfe},
            {u"base_icms_st"_s, v.baseIcmsSt},
            {u"aliquota_icms_st"_s, num(l, "AliquotaIcmsST")},
            {u"valor_icms_st"_s, num(l, "ValorIcmsST")},
            {u"ipi_para"_s, txt(l, "IpiPara")},
            {u"base_ipi"_s, v.baseIpi},
            {u"aliquota_ipi_nfe"_s, v.aliquotaIpiNfe},
            {u"pis_cofins_para"_s, txt(l, "CofinsPara")},
            {u"base_pis"_s, v.basePis},
            {u"valor_pis_nfe"_s, v.valorPisNfe},
            {u"base_cofins"_s, v.baseCofins},
            {u"valor_cofins_nfe"_s, v.valorCofinsNfe},
            {u"credita_icms_st"_s, int(v.creditaIcmsSt)},
            {u"frete"_s, num(l, "ValorFrete")},
            {u"despesas"_s, num(l, "DespesasAcessorias")},
            {u"valor_ipi_nfe"_s, v.valorIpiNfe},
            {u"liberado"_s, liberado},
            {u"nota_saida"_s, notaSaida},
            {u"caixas"_s, recente(num(l, "QtdeCxPc"))},
            {u"destaca_material"_s, int(g.destacaIpiMaterial)},
            {u"regra_icms"_s, regra("id_parametro_imp_ent_ICMS")},
            {u"regra_ipi"_s, regra("id_parametro_imp_ent_IPI")},
            {u"regra_pis_cofins"_s, regra("id_parametro_imp_ent_PISCOFINS")},
            {u"base_st_retido"_s, recente(num(l, "BASE_CALCULO_ICMS_ST_RETIDO"))},
            {u"aliquota_st_retido"_s, recente(num(l, "ALIQUOTA_ICMS_ST_RETIDO"))},
            {u"reducao_st_retido"_s, recente(num(l, "ALIQUOTA_RED_ICMS_ST_RETIDO"))},
            {u"formato_st_retido"_s, recente(formato(l.value(u"FORMATO_ICMS_ST_RETIDO"_s)))},
            {u"valor_st_retido"_s, recente(num(l, "VALOR_ICMS_ST_RETIDO"))},
        });
        if (num(l, "AplicacaoDireta") == 1) {
            if (g.aplicacaoDireta) aplicacaoDiretaGravada = true;
            if (g.rateioPorOrdens) rateiaPelasOrdens(l, almoxarifado, rateios);
        }
        // A CT-e's item leaves its category's import parameters: one for the description of each
        // document row merged into it (the merged row carries no description), with that row's
        // product, unit, situations and rates. The rows are read in place: the grid's cursor and
        // its scroll rules stay as they are.
        if (cte) {
            platform::MemDataset& g = RxMemoryData;
            const auto campo = [&g](int linha, const char* c) { return g.valueAt(linha, g[QString::fromLatin1(c)]); };
            for (int linha = 0; linha < g.recordCount(); ++linha) {
                if (platform::valueOrZero(campo(linha, "ProdutoPara")) != material) continue;
                gravaParametrosCte(campo(linha, "ProdutoDescricao").toString(),
                                   {{u"codigo_material"_s, material},
                                    {u"codigo_unidade_medida"_s, campo(linha, "UnidadeMaterial")},
                                    {u"codigo_situacao_tributaria"_s, campo(linha, "IcmsPara")},
                                    {u"aliquota_icms_nfe"_s, campo(linha, "AliquotaIcms")},
                                    {u"situacao_tributaria_ipi"_s, campo(linha, "IpiPara")},
                                    {u"aliquota_ipi_nfe"_s, campo(linha, "AliquotaIPI")},
                                    {u"situacao_tributaria_pis"_s, campo(linha, "CofinsPara")},
                                    {u"aliquota_pis"_s, campo(linha, "AliquotaPis")},
                                    {u"aliquota_cofins"_s, campo(linha, "AliquotaCofins")}});
            }
        }
    }
    d.first();
    // The items' inserts back to back through the one prepared statement, keys drawn in the
    // items' order; a failing row fails the save's unit, which rolls the note back whole.
    if (!insercoes.empty()) {
        const std::unique_ptr<platform::Statement> insere = banco_.prepare(QString::fromUtf8(kInsereItem));
        platform::Pipeline itens(banco_);
        for (const platform::Params& p : insercoes) itens.add(*insere, p);
        itens.finish();
    }
    if (g.rateioPorOrdens) insereObjetosCusto(nota, ultimoAlmoxarifado, rateios);
    else gravaObjetosCusto(nota, ultimoAlmoxarifado);
    // The oldest form makes the note's tax lines from the items it wrote.
    if (g.geraTributacao) banco_.execute(QString::fromUtf8(kGeraTributacaoItem), {{u"nota"_s, nota}});
}

void MotorImportacao::rateiaPelasOrdens(const QVariantMap& item, double almoxarifado, ObjetosCusto& rateios)
{
    // Q_InsereRateioCusto's rows: the item's material split over the orders of the memo, each
    // share of the item's four amounts rounded at cents (halves to even) before they are summed.
    const QVariantList ordens = ordensListadas();
    if (ordens.isEmpty()) return;
    const char* const sql = rateioAplicacaoDireta(ordemCompraDireta);
    const platform::Result r =
        preparada(banco_, sql == kRateioCustoItens ? rateioCustoItens_ : rateioSolicitacoes_, QString::fromUtf8(sql))
            .exec({{u"material"_s, platform::valueOrZero(item.value(u"ProdutoPara"_s))}, {u"ordens"_s, platform::arrayLiteral(ordens)}});
    const auto valor = [&](const char* campo) { return platform::valueOrZero(item.value(QString::fromLatin1(campo))); };
    for (int i = 0; i < r.rowCount(); ++i) {
        const double parte = r.isNull(i, 5) ? 0.0 : r.value(i, 5).toDouble(); // RATEIO
        const auto r2 = [&](const char* campo) { return frame::ArredondaDecimais(2, parte * valor(campo)); };
        const double objeto = platform::valueOrZero(r.value(i, u"codigo_objeto_custo"_s));
        rateios.materiais << r.value(i, u"codigo_material"_s).toString();
        rateios.almoxarifados << almoxarifado;
        rateios.objetos << (objeto == 0 ? QString() : QString::number(objeto, 'g', 15));
        rateios.empenhos << r.value(i, u"codigo_empenho"_s);
        rateios.valores << r2("ProdutoValor") - r2("DescontoItem") + r2("DespesasAcessorias") + r2("ValorFrete");
    }
}

void MotorImportacao::gravaObjetosCusto(double nota, double ultimoAlmoxarifado)
{
    if (!RxMDistribuicaoCusto.active()) return;
    platform::MemDataset& c = RxMDistribuicaoCusto;
    c.setFiltered(false);
    ObjetosCusto linhas;
    for (int r = 0; r < c.recordCount(); ++r) {
        linhas.materiais << c.valueAt(r, c[u"ProdutoPara"_s]).toString();
        linhas.almoxarifados << platform::valueOrZero(c.valueAt(r, c[u"CodigoAlmoxarifado"_s]));
        linhas.objetos << c.valueAt(r, c[u"CodigoObjetoCusto"_s]).toString();
        linhas.empenhos << c.valueAt(r, c[u"CodigoContaContabil"_s]);
        linhas.valores << c.valueAt(r, c[u"Valor"_s]);
    }
    insereObjetosCusto(nota, ultimoAlmoxarifado, linhas);
    c.last();
}

void MotorImportacao::insereObjetosCusto(double nota, double ultimoAlmoxarifado, const ObjetosCusto& linhas)
{
    if (linhas.materiais.isEmpty()) return;
    QVariantList ordens;
    for (int r = 0; r < linhas.materiais.size(); ++r) ordens << r;
    banco_.exec(QString::fromUtf8(kInsereObjetosCusto), {{u"nota"_s, nota},
                                                        {u"ultimo_almoxarifado"_s, ultimoAlmoxarifado},
                                                        {u"materiais"_s, platform::arrayLiteral(linhas.materiais)},
                                                        {u"almoxarifados"_s, platform::arrayLiteral(linhas.almoxarifados)},
                                                        {u"objetos"_s, platform::arrayLiteral(linhas.objetos)},
                                                        {u"empenhos"_s, platform::arrayLiteral(linhas.empenhos)},
                                                        {u"valores"_s, platform::arrayLiteral(linhas.valores)},
                                                        {u"ordens"_s, platform::arrayLiteral(ordens)}});
}

void MotorImportacao::geraDistribuicaoMultiCte()
{
    if (!ImportacaoMultiCTeAtiva || !RxMDistribuicaoCusto.active() || RxMemoryData.isEmpty()) return;
    // The row is the given account's: a run that names none (the older forms, which are given no
    // account) distributes nothing.
    if (!(MultiCte_CONTA > 0)) return;
    platform::MemDataset& c = RxMDistribuicaoCusto;
    c.setFiltered(false);
    RxMemoryData.first();
    c.append();
    c[u"Valor"_s].setValue(0.0);
    c[u"id_item"_s].setValue(RxMemoryData[u"id_item"_s].value());
    c[u"ProdutoPara"_s].setValue(RxMemoryData[u"ProdutoPara"_s].value());
    c[u"CodigoAlmoxarifado"_s].setValue(RxMemoryData[u"CodigoAlmoxarifado"_s].value());
    c[u"CodigoContaContabil"_s].setValue(MultiCte_CONTA);
    c[u"ContaContabil"_s].setValue(MultiCte_DESCR_CONTA_CONTABIL_MC);
    if (MultiCte_OBJETO_CUSTO > 0) c[u"CodigoObjetoCusto"_s].setValue(QString::number(MultiCte_OBJETO_CUSTO, 'g', 15));
    c[u"ObjetoCusto"_s].setValue(MultiCte_DESCR_OBJETO_CUSTO_MC);
    c[u"Valor"_s].setValue(frame::ArredondaDecimais(2, platform::valueOrZero(RxMemoryData[u"ProdutoValor"_s].value())));
    c.post();
}

} // namespace tulva::entry_notes::xml_import
