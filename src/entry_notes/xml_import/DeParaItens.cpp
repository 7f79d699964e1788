// The from-to mapping of a document's items and a CT-e's freight row, over bound lookups.
#include "entry_notes/xml_import/DeParaItens.h"

#include "frame/Texto.h"
#include "platform/Abort.h"
#include "platform/Dataset.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::xml_import {

namespace {

// A field the form of this generation lacks is left alone.
void define(platform::Dataset& d, const QString& campo, const QVariant& valor)
{
    if (platform::Field* f = d.findField(campo)) f->setValue(valor);
}

// A number as the XML writes it (decimal point).
double numero(const QString& texto, const char* elemento)
{
    // elemento serves only the error text, where it names the XML element whose value could not be
    // read.
    const std::optional<double> v = platform::parseNumber(texto);
    if (!v) throw platform::Error(u"'%1' não é um valor numérico válido (%2)"_s.arg(texto, QString::fromLatin1(elemento)));
    return *v;
}

// An optional number: an empty text leaves the field as it is.
void defineSeHouver(platform::Dataset& d, const QString& campo, const QString& texto, const char* elemento)
{
    // Only emptiness is forgiven: a text that is present but is no number still raises through
    // numero.
    if (!texto.isEmpty()) define(d, campo, numero(texto, elemento));
}

double valor(platform::Dataset& d, const QString& campo)
{
    // A field this form lacks counts as 0, so the arithmetic below needs no test of the
    // generation.
    const platform::Field* f = d.findField(campo);
    return f ? f->asFloat() : 0;
}

const QString kCR = u"\r"_s;

// Describes the search that found no rule, so that the user can register the one missing. It reads
// the material from the current row, which must therefore have its ProdutoPara before the rule
// steps run.
QString mensagemICMS(const platform::Dataset& d, const ContextoDePara& c, bool comData)
{
    QString m = kCR + u" Produto: "_s + d[u"ProdutoPara"_s].asString() + u" - "_s + d[u"ProdutoDescricao"_s].asString() + kCR +
                u" Categoria: "_s + c.categoria + u" - "_s + c.categoriaDescricao + kCR + u" UF Origem: "_s + c.uf + kCR +
                u" UF Destino: "_s + c.ufEmpresa + kCR + u" Natureza: "_s + QString::number(c.natureza) + kCR +
                u" Enquadramento: "_s + c.enquadramento;
    if (comData) m += kCR + u" Data Entrada: "_s + c.dataEntrada;
    return m;
}

// Names the supplier and the fiscal classification, which the IPI lookup goes by, in place of the
// states and the nature shown for ICMS.
QString mensagemIPI(const platform::Dataset& d, const ContextoDePara& c, int classificacao)
{
    return kCR + u" Produto: "_s + d[u"ProdutoPara"_s].asString() + u" - "_s + d[u"ProdutoDescricao"_s].asString() + kCR +
           u" Categoria: "_s + c.categoria + u" - "_s + c.categoriaDescricao + kCR + u" Fornecedor: "_s +
           QString::number(static_cast<qint64>(c.idEntidade)) + u" - "_s + c.remetente + kCR + u" Data Entrada: "_s +
           c.dataEntrada + kCR + u"Classificação Fiscal: "_s + QString::number(classificacao);
}

// One rule step: the lookup and the row's fields from it; a rule not found, or any failure of
// the step, raises wrapped in the rule's text. The middle form reports a rule not found in
// dialogs instead, closes the form and lets the mapping go on.
template <class Aplica>
void passoRegra(const char* imposto, const ContextoDePara& c, const std::function<tax_rules::TRetornaRegra(int)>& busca,
                int classificacao, const std::function<QString()>& naoEncontrada, Aplica aplica)
{
    const QString prefixo = u"Ocorreu um erro ao buscar as Regras de Impostos de %1: "_s.arg(QString::fromLatin1(imposto)) + kCR;
    try {
        // The rule's first value is its id. An empty result or an id not above 0 means that no
        // rule was found; the size is tested first because an empty result has no element 0.
        const tax_rules::TRetornaRegra regra = busca(classificacao);
        if (!(regra.size() > 0 && regra[0].toDouble() > 0)) {
            // Thrown inside the try, so the handler below puts prefixo in front of it.
            // naoEncontrada is a function so that the text is built only when it is needed.
            if (!c.regraAusenteEmDialogos) throw platform::Error(naoEncontrada());
            platform::Messages::advertencia(naoEncontrada());
            platform::Messages::erro(prefixo + QString::fromUtf8(platform::Abort().what()));
            if (c.fecha) c.fecha();
            // aplica is skipped, so the row keeps the values it had before this step, and the
            // following steps still run.
            return;
        }
        // Runs inside the try as well: a failure while the rule's values are written to the row is
        // reported under the same tax as a failed lookup.
        aplica(regra);
    } catch (const platform::Abort&) {
        // An older form's refusal of a rule's code was told in its box: the edit is cancelled
        // without a further message.
        throw;
    } catch (const platform::Error& e) {
        throw platform::Error(prefixo + e.message());
    } catch (const std::exception& e) {
        throw platform::Error(prefixo + QString::fromUtf8(e.what()));
    }
}

// The ICMS rule's fields; `restrita`: the middle form's freight rows take the rule id, the CFOP, the
// situation and the rate only (no reduction, no withheld-ST format).
void regraICMS(platform::Dataset& d, const ConsultasDePara& q, const ContextoDePara& c, int classificacao, bool restrita = false)
{
    passoRegra("ICMS", c, q.regraICMS, classificacao,
               [&] { return u"Não foi encontrado uma Regra de impostos de ICMS para entrada desse produto: "_s + mensagemICMS(d, c, true); },
               [&](const tax_rules::TRetornaRegra& r) {
                   // The id of the rule applied is kept on the row beside the values taken from
                   // it.
                   define(d, u"id_parametro_imp_ent_ICMS"_s, r[0]);
                   // With automatic taxes the CFOP comes from the ICMS rule, not from the
                   // remembered mapping.
                   define(d, u"CfopPara"_s, r.valor(u"codigo_natureza_operacao"_s));
                   define(d, u"IcmsPara"_s, r.valor(u"codigo_situacao_tributaria"_s));
                   define(d, u"AliquotaIcms"_s, r.valor(u"aliquota"_s));
                   if (restrita) return;
                   define(d, u"ReducaoIcms"_s, r.valor(u"aliquota_reducao"_s));
                   if (c.geracao == Geracao::V3) define(d, u"FORMATO_ICMS_ST_RETIDO"_s, r.valor(u"formato_icms_st_retido"_s));
               });
}

void regraIPI(platform::Dataset& d, const ConsultasDePara& q, const ContextoDePara& c, int classificacao)
{
    // Asks by classification alone, the rest being bound into the lookup; a classification of 0,
    // set when no material is known, is asked like any other.
    passoRegra("IPI", c, q.regraIPI, classificacao,
               [&] { return u"Não foi encontrado uma Regra de impostos de IPI para entrada desse produto: "_s + mensagemIPI(d, c, classificacao); },
               [&](const tax_rules::TRetornaRegra& r) {
                   define(d, u"id_parametro_imp_ent_IPI"_s, r[0]);
                   define(d, u"IpiPara"_s, r.valor(u"codigo_situacao_tributaria"_s));
                   define(d, u"AliquotaIPI"_s, r.valor(u"aliquota"_s));
               });
}

void regraPISCOFINS(platform::Dataset& d, const ConsultasDePara& q, const ContextoDePara& c, int classificacao)
{
    // One rule fills both contributions: a single situation for the two, and a rate for each. The
    // message leaves out the entry date.
    passoRegra("PISCOFINS", c, q.regraPISCOFINS, classificacao,
               [&] {
                   return u"Não foi encontrado uma Regra de impostos de PISCOFINS para entrada desse produto: "_s + mensagemICMS(d, c, false);
               },
               [&](const tax_rules::TRetornaRegra& r) {
                   define(d, u"id_parametro_imp_ent_PISCOFINS"_s, r[0]);
                   define(d, u"CofinsPara"_s, r.valor(u"codigo_situacao_tributaria"_s));
                   define(d, u"AliquotaPis"_s, r.valor(u"aliquota_pis"_s));
                   define(d, u"AliquotaCofins"_s, r.valor(u"aliquota_cofins"_s));
               });
}

// The document's withheld-substitution values.
void substituicaoRetida(platform::Dataset& d, const ValoresImposto& icms)
{
    // Each value is optional: a document without the ST group leaves these four fields untouched.
    defineSeHouver(d, u"ALIQUOTA_ICMS_ST_RETIDO"_s, icms.aliquotaST, "pICMSST");
    defineSeHouver(d, u"BASE_CALCULO_ICMS_ST_RETIDO"_s, icms.baseST, "vBCST");
    defineSeHouver(d, u"ALIQUOTA_RED_ICMS_ST_RETIDO"_s, icms.reducaoST, "pRedBCST");
    defineSeHouver(d, u"VALOR_ICMS_ST_RETIDO"_s, icms.valorST, "vICMSST");
}

// A remembered default rate replaces the document's and recomputes the value over the base
// (the net value when the document gave none).
void taxaPadrao(platform::Dataset& d, const QVariant& padrao, const QString& aliquota, const QString& base, const QString& valorCampo,
                EstadoDePara& estado)
{
    // A null, zero or negative default changes nothing, so the document's rate and value stay.
    if (padrao.isNull() || padrao.toDouble() <= 0) return;
    define(d, aliquota, padrao.toDouble());
    // The base must be settled before the value is computed. With a default of 1.65, no base and a
    // net value of 200.00, the base becomes 200.00 and the value 200.00 * 1.65 / 100 = 3.30.
    if (valor(d, base) == 0) define(d, base, valor(d, u"ProdutoValorLiquido"_s));
    define(d, valorCampo, valorImposto(valor(d, aliquota), valor(d, base)));
    // Only ever switched on here: one item with a default rate is enough to allow editing for the
    // whole document.
    estado.permiteAlterarAliqPISCOFINS = true;
}

} // namespace

// Removes each "-1" wherever it stands in the text: "00-1" becomes "00", and "-1" alone becomes
// empty.
QString semMenosUm(const QString& situacao) { return QString(situacao).remove(u"-1"_s); }

// An item without a situation is looked up as "000"; any other text is used unchanged.
QString chaveIcmsDe(const QString& cstIcms) { return cstIcms.isEmpty() ? u"000"_s : cstIcms; }

// Builds a key of at least three digits: "50" becomes "050", "5.0" becomes "050" and an empty
// situation "049". rightJustified does not cut, so a longer text keeps its full length.
QString chaveIpiDe(const QString& cstIpi)
{
    const QString s = QString(cstIpi).remove(u'.');
    return s.isEmpty() ? u"049"_s : s.rightJustified(3, u'0');
}

// Discount and expenses count only when above zero: 100.00 with a discount of 10.00 and expenses
// of 5.00 gives 95.00, while a discount of -10.00 is ignored. The rounding comes last, over the
// whole sum.
double valorLiquido(double valor, double desconto, double despesas)
{
    double liquido = desconto > 0 ? valor - desconto : valor;
    if (despesas > 0) liquido += despesas;
    return frame::ArredondaDecimais(2, liquido);
}

// The rate is a percentage, not a fraction: 18 over a base of 250.00 gives 45.00.
double valorImposto(double aliquota, double base) { return frame::ArredondaDecimais(2, aliquota * base / 100); }

// Quantities keep three decimals where money keeps two: 3 * 0.3333 = 0.9999 is stored as 1.000.
double quantidadeConvertida(double quantidade, double fator) { return frame::ArredondaDecimais(3, quantidade * fator); }

// Posts one row per item. The order of the steps matters: the material gives the classification
// that the tax rules are asked with, and the net value must exist before a default rate can fall
// back on it. An exception stops the run with the earlier items already posted and the current row
// not.
void mapeiaItensNFe(platform::Dataset& d, const std::vector<ItemDocumento>& documento, const ConsultasDePara& q,
                    const ContextoDePara& c, EstadoDePara& estado)
{
    const bool v3 = c.geracao == Geracao::V3, v1 = c.geracao == Geracao::V1;
    // V1 never runs the automatic rules, even when the context asks for them.
    const bool automatico = c.automatico && !v1;
    for (const ItemDocumento& item : documento) {
        // 1. The document's values, the texts as read.
        d.append();
        define(d, u"ProdutoDe"_s, item.cProd);
        define(d, u"ProdutoDescricao"_s, item.xProd);
        if (!v1) define(d, u"id_item"_s, numero(item.nItem, "nItem"));
        define(d, u"ProdutoQtde"_s, numero(item.qCom, "qCom"));
        define(d, u"UnidadeMedida"_s, item.uCom);
        define(d, u"ProdutoUnitario"_s, numero(item.vUnCom, "vUnCom"));
        define(d, u"ProdutoValor"_s, numero(item.vProd, "vProd"));
        if (!v1) {
            // These come before the net value because its formula reads the discount and the
            // expenses back from the row.
            defineSeHouver(d, u"ValorFrete"_s, item.vFrete, "vFrete");
            defineSeHouver(d, u"DescontoItem"_s, item.vDesc, "vDesc");
            defineSeHouver(d, u"DespesasAcessorias"_s, item.vOutro, "vOutro");
        }
        define(d, u"CfopDe"_s, item.CFOP);
        // 2.
        if (!v1)
            define(d, u"ProdutoValorLiquido"_s,
                   valorLiquido(valor(d, u"ProdutoValor"_s), valor(d, u"DescontoItem"_s), valor(d, u"DespesasAcessorias"_s)));
        // The function is tested as well as the text, since calling an empty std::function throws.
        if (!item.xPed.isEmpty() && c.ordemDoItem) c.ordemDoItem(item.xPed);
        // 3. The remembered material; its change handler completes the row.
        const std::optional<MaterialLembrado> material = q.materialFornecedor(item.cProd);
        if (material) {
            // Kept in the state for the three rule steps of this same item, so it has to be set
            // anew for every item.
            estado.IdClassificacaoFiscal = material->idClassificacaoFiscal;
            define(d, u"ProdutoPara"_s, material->codigoMaterial);
        } else {
            // Without this reset the item would be taxed by the classification of the item before
            // it.
            estado.IdClassificacaoFiscal = 0;
            for (const QString& f : {u"ProdutoPara"_s, u"DescricaoProdutoPara"_s, u"CodigoAlmoxarifado"_s, u"AplicacaoDireta"_s})
                define(d, f, QVariant());
        }
        // 4. The CFOP as the issuer wrote it.
        const QString cfopLembrado = q.natOperacao(item.CFOP);
        // 5.
        define(d, u"IcmsDe"_s, semMenosUm(item.icms.situacao));
        // Looked up in both modes but written only in the manual one, where no rule supplies the
        // situation.
        const QString icmsLembrado = q.stIcms(chaveIcmsDe(item.icms.situacao));
        // 6.
        if (automatico) {
            regraICMS(d, q, c, estado.IdClassificacaoFiscal);
            // The withheld amounts come from the document even under automatic rules; the rule
            // itself gives only their format.
            if (v3) substituicaoRetida(d, item.icms);
        } else {
            // A mapping not yet remembered writes an empty text here, leaving the field for the
            // user to fill.
            define(d, u"CfopPara"_s, cfopLembrado);
            define(d, u"IcmsPara"_s, icmsLembrado);
        }
        // 7.
        define(d, u"IpiDe"_s, semMenosUm(item.ipi.situacao));
        const QString ipiLembrado = q.ipi(chaveIpiDe(item.ipi.situacao));
        // 8.
        if (automatico) {
            regraIPI(d, q, c, estado.IdClassificacaoFiscal);
        } else {
            define(d, u"IpiPara"_s, ipiLembrado);
            // Only when the document brings no IPI situation does V3 look at the latest earlier
            // entry with the same material, CFOP and supplier; its situation then replaces the
            // remembered one. A CFOP with no mapping is asked as 0.
            if (v3 && item.ipi.situacao.isEmpty() && material) {
                const QString anterior = q.ultimoLancamentoIpi(material->codigoMaterial, platform::parseNumber(cfopLembrado).value_or(0),
                                                               material->codigoFornecedor);
                if (!anterior.isEmpty()) define(d, u"IpiPara"_s, anterior);
            }
        }
        // 9. One PIS/COFINS situation per item, the PIS one; the remembered lookup asks with the
        // same situation the row shows and the save remembers.
        define(d, u"CofinsDe"_s, semMenosUm(item.cofins.situacao));
        define(d, u"CofinsDe"_s, semMenosUm(item.pis.situacao));
        // 10.
        if (automatico) {
            regraPISCOFINS(d, q, c, estado.IdClassificacaoFiscal);
            estado.btnVisualizaRegrasImpostos = true;
        } else {
            // The document's values go in first, because the default rates below replace some of
            // them and need to see whether a base is present.
            defineSeHouver(d, u"AliquotaCofins"_s, item.cofins.aliquota, "pCOFINS");
            defineSeHouver(d, u"BaseCalculoCofins"_s, item.cofins.base, "vBC");
            defineSeHouver(d, u"ValorCofins"_s, item.cofins.valor, "vCOFINS");
            defineSeHouver(d, u"AliquotaPis"_s, item.pis.aliquota, "pPIS");
            defineSeHouver(d, u"BaseCalculoPIS"_s, item.pis.base, "vBC");
            defineSeHouver(d, u"ValorPIS"_s, item.pis.valor, "vPIS");
            const std::optional<PisCofinsLembrado> pisCofins = q.pisCofins(d[u"CofinsDe"_s].asString());
            if (pisCofins) {
                // The older forms take only the situation from the remembered mapping and keep the
                // document's rates.
                if (v3) {
                    taxaPadrao(d, pisCofins->aliqPis, u"AliquotaPis"_s, u"BaseCalculoPIS"_s, u"ValorPIS"_s, estado);
                    taxaPadrao(d, pisCofins->aliqCofins, u"AliquotaCofins"_s, u"BaseCalculoCofins"_s, u"ValorCofins"_s, estado);
                }
                define(d, u"CofinsPara"_s, pisCofins->para);
            } else {
                // Cleared rather than guessed when nothing is remembered for this situation.
                define(d, u"CofinsPara"_s, QVariant());
            }
            // 11. The document's ICMS and IPI values.
            const ValoresImposto& icms = item.icms;
            defineSeHouver(d, u"AliquotaIcms"_s, icms.aliquota, "pICMS");
            defineSeHouver(d, u"AliquotaIcmsST"_s, icms.aliquotaST, "pICMSST");
            defineSeHouver(d, u"AliquotaIPI"_s, item.ipi.aliquota, "pIPI");
            if (v3) defineSeHouver(d, u"ReducaoIcms"_s, icms.reducao, "pRedBC");
            defineSeHouver(d, u"BaseCalculoIcms"_s, icms.base, "vBC");
            defineSeHouver(d, u"BaseCalculoIcmsST"_s, icms.baseST, "vBCST");
            defineSeHouver(d, u"BaseCalculoIPI"_s, item.ipi.base, "vBC");
            defineSeHouver(d, u"ValorIcms"_s, icms.valor, "vICMS");
            defineSeHouver(d, u"ValorIcmsST"_s, icms.valorST, "vICMSST");
            if (v3) {
                substituicaoRetida(d, icms);
                define(d, u"FORMATO_ICMS_ST_RETIDO"_s, !icms.valorST.isEmpty() && icms.valorST != u"0"_s ? QVariant(1) : QVariant());
            }
            if (!item.ipi.valor.isEmpty()) {
                const double ipi = numero(item.ipi.valor, "vIPI");
                define(d, u"ValorIPI"_s, ipi);
            }
            if (v3 && !item.ipi.valor.isEmpty()) {
                const double ipi = numero(item.ipi.valor, "vIPI");
                // In V3 the net value includes the IPI: 100.00 with 5.00 of IPI becomes 105.00. It
                // builds on the net value of step 2, so it must run once per row.
                define(d, u"ProdutoValorLiquido"_s, frame::ArredondaDecimais(2, valor(d, u"ProdutoValorLiquido"_s) + ipi));
                if (valor(d, u"BaseCalculoPIS"_s) != 0)
                    define(d, u"BaseCalculoPIS"_s, frame::ArredondaDecimais(2, valor(d, u"BaseCalculoPIS"_s) + ipi));
            }
            // The button that shows the tax rules makes sense only where rules were applied, so
            // each mode sets it.
            estado.btnVisualizaRegrasImpostos = false;
        }
        // The oldest form reads freight, discount and expenses after the taxes.
        if (v1) {
            defineSeHouver(d, u"ValorFrete"_s, item.vFrete, "vFrete");
            defineSeHouver(d, u"DescontoItem"_s, item.vDesc, "vDesc");
            defineSeHouver(d, u"DespesasAcessorias"_s, item.vOutro, "vOutro");
        }
        // 12.
        d.post();
    }
}

namespace {

// One freight row of description `descricao` and value `valorTexto`, mapped through the category's
// import parameter of that description; `idItem` negative: the form keeps no item number.
void linhaFrete(platform::Dataset& d, const QString& descricao, const QString& valorTexto, int idItem, const char* elemento,
                const QString& cfop, const ValoresImposto& icms, const ConsultasDePara& q, const ContextoDePara& c, EstadoDePara& estado)
{
    const bool v3 = c.geracao == Geracao::V3, v1 = c.geracao == Geracao::V1;
    // The oldest form has no automatic taxes; the middle one's ICMS rule fills fewer fields.
    const bool automatico = c.automatico && !v1;
    const bool icmsRestrito = c.geracao == Geracao::V2;
    // 1.
    d.append();
    define(d, u"ProdutoDe"_s, QVariant());
    // 0 is a valid number, the first one, so only a negative value means none.
    if (idItem >= 0) define(d, u"id_item"_s, idItem);
    define(d, u"ProdutoDescricao"_s, descricao);
    // A freight row has quantity 1, so the same amount serves as unit price and as total: 350.00
    // gives 1 * 350.00.
    const double total = numero(valorTexto, elemento);
    define(d, u"ProdutoUnitario"_s, total);
    define(d, u"ProdutoValor"_s, total);
    if (!v1) define(d, u"ProdutoValorLiquido"_s, total);
    define(d, u"ProdutoQtde"_s, 1);
    // 2.
    const std::optional<ParametroCTe> p = q.parametroCTe(descricao);
    // Writes only the document's side of the CFOP and the ICMS situation. The remembered
    // counterparts are returned, since the caller decides whether a parameter or a rule comes
    // before them.
    auto cfopEIcms = [&] {
        define(d, u"CfopDe"_s, cfop);
        const QString cfopLembrado = q.natOperacao(cfop);
        define(d, u"IcmsDe"_s, semMenosUm(icms.situacao));
        const QString icmsLembrado = q.stIcms(chaveIcmsDe(icms.situacao));
        return std::pair{cfopLembrado, icmsLembrado};
    };
    // Reads the classification from the state, so both branches below set it before calling this.
    auto regras = [&] {
        regraICMS(d, q, c, estado.IdClassificacaoFiscal, icmsRestrito);
        regraIPI(d, q, c, estado.IdClassificacaoFiscal);
        regraPISCOFINS(d, q, c, estado.IdClassificacaoFiscal);
        estado.btnVisualizaRegrasImpostos = true;
    };
    // Dereferences p, so it may be called only where the parameter was found.
    auto situacoesDoParametro = [&] {
        define(d, u"IcmsPara"_s, p->cstIcms);
        define(d, u"IpiPara"_s, p->cstIpi);
        define(d, u"CofinsPara"_s, p->cstPisCofins);
        define(d, u"AliquotaIPI"_s, p->aliqIpi);
        define(d, u"AliquotaPis"_s, p->aliqPis);
        define(d, u"AliquotaCofins"_s, p->aliqCofins);
        define(d, u"AliquotaIcms"_s, p->aliqIcms);
    };
    if (p) {
        // 3. The oldest form's parameter lookup does not read the material's classification.
        estado.IdClassificacaoFiscal = v1 ? 0 : p->idClassificacaoFiscal;
        define(d, u"UnidadeMedida"_s, p->unidade);
        define(d, u"ProdutoPara"_s, p->codigoMaterial);
        define(d, u"DescricaoProdutoPara"_s, p->descricao);
        const auto [cfopLembrado, icmsLembrado] = cfopEIcms();
        // The older forms put the parameter's situations and rates first; the rules, where they
        // apply, replace them (a rule the middle form does not find leaves the parameter's).
        if (!v3) situacoesDoParametro();
        if (automatico) {
            regras();
        } else {
            // V3 applies the parameter only in manual mode; with automatic taxes its situations
            // and rates are not written at all.
            if (v3) situacoesDoParametro();
            define(d, u"CfopPara"_s, cfopLembrado);
            // A remembered ICMS situation overrides the parameter's, but an absent one must not
            // erase it. The CFOP has no such test because the parameter carries none.
            if (!icmsLembrado.isEmpty()) define(d, u"IcmsPara"_s, icmsLembrado);
            estado.btnVisualizaRegrasImpostos = false;
        }
    } else {
        // 4.
        estado.IdClassificacaoFiscal = 0;
        for (const QString& f : {u"UnidadeMedida"_s, u"ProdutoPara"_s, u"DescricaoProdutoPara"_s, u"AplicacaoDireta"_s}) define(d, f, QVariant());
        const auto [cfopLembrado, icmsLembrado] = cfopEIcms();
        if (automatico) {
            regras();
            // The rule gives a situation and rates but no amounts, so the PIS and COFINS bases and
            // values are set to 0.
            for (const QString& f : {u"BaseCalculoCofins"_s, u"ValorCofins"_s, u"BaseCalculoPIS"_s, u"ValorPIS"_s}) define(d, f, 0);
        } else {
            define(d, u"CfopPara"_s, cfopLembrado);
            define(d, u"IcmsPara"_s, icmsLembrado);
            // A CT-e has no IPI group: the row's IPI situation is "053", shown, looked up and
            // remembered under that key alike.
            define(d, u"IpiDe"_s, u"053"_s);
            const QString ipiLembrado = q.ipi(u"053"_s);
            // Written only when something is remembered, so an absent mapping leaves the field as
            // the new row has it.
            if (!ipiLembrado.isEmpty()) define(d, u"IpiPara"_s, ipiLembrado);
            define(d, u"CofinsDe"_s, QVariant());
            define(d, u"CofinsPara"_s, QVariant());
            for (const QString& f : {u"AliquotaPis"_s, u"AliquotaCofins"_s, u"BaseCalculoPIS"_s, u"BaseCalculoCofins"_s, u"ValorPIS"_s,
                                     u"ValorCofins"_s, u"AliquotaIPI"_s, u"BaseCalculoIPI"_s, u"ValorIPI"_s})
                define(d, f, 0);
            // The document's own ICMS amounts are used only here, where neither an import
            // parameter nor a rule gives any.
            defineSeHouver(d, u"AliquotaIcms"_s, icms.aliquota, "pICMS");
            defineSeHouver(d, u"AliquotaIcmsST"_s, icms.aliquotaST, "pICMSST");
            defineSeHouver(d, u"BaseCalculoIcms"_s, icms.base, "vBC");
            defineSeHouver(d, u"BaseCalculoIcmsST"_s, icms.baseST, "vBCST");
            defineSeHouver(d, u"ValorIcms"_s, icms.valor, "vICMS");
            defineSeHouver(d, u"ValorIcmsST"_s, icms.valorST, "vICMSST");
            estado.btnVisualizaRegrasImpostos = false;
        }
    }
    // 5.
    for (const QString& f : {u"ValorFrete"_s, u"DescontoItem"_s, u"DespesasAcessorias"_s}) define(d, f, 0);
    define(d, u"UnidadeMedida"_s, QVariant());
    d.post();
}

} // namespace

void mapeiaFreteCTe(platform::Dataset& d, const QString& vTPrest, const std::vector<ComponentePrestacao>& componentes, const QString& cfop,
                    const ValoresImposto& icms, const ConsultasDePara& q, const ContextoDePara& c, EstadoDePara& estado)
{
    // The older forms post a row per price component, in the document's order (the middle one
    // numbering them from 0); the newest, and the older ones for a CT-e without components, the
    // service total as one "FRETE" row.
    if (c.geracao != Geracao::V3 && !componentes.empty()) {
        // Components of 300.00 and 50.00 give two rows, numbered 0 and 1 in V2. V1 passes -1 and
        // its rows carry no number. The service total gets no row of its own in this case.
        int id = 0;
        for (const ComponentePrestacao& comp : componentes)
            linhaFrete(d, comp.nome, comp.valor, c.geracao == Geracao::V2 ? id++ : -1, "vComp", cfop, icms, q, c, estado);
        return;
    }
    // The description "FRETE" is also the key of the parameter lookup, so a category's parameter
    // for this row must be registered under that text, in upper or lower case.
    linhaFrete(d, u"FRETE"_s, vTPrest, c.geracao == Geracao::V1 ? -1 : 0, "vTPrest", cfop, icms, q, c, estado);
}

} // namespace tulva::entry_notes::xml_import
