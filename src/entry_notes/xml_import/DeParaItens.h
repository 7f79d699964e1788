#pragma once

#include "entry_notes/tax_rules/RegraImpostoEntrada.h"
#include "entry_notes/xml_import/Geracao.h"
#include "entry_notes/xml_import/LeituraDocumento.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

namespace tulva::platform {
class Dataset;
}

namespace tulva::entry_notes::xml_import {

// The from-to mapping of a document's items (buscaDeParaCategoria): the rows of the item dataset
// with the document's (De) values beside the company's (Para) values, found in what earlier
// imports of the category remembered or, with automatic entry taxes, in the entry tax rules.
// Every assignment goes through the item dataset's field pipeline (RegrasCampo.h).

// A supplier material remembered for the document's product code.
struct MaterialLembrado {
    QVariant codigoMaterial;
    QString descricao;
    double codigoFornecedor = 0;
    int idClassificacaoFiscal = 0;
};
// A remembered PIS/COFINS situation with the company's default rates for it (Null: none).
struct PisCofinsLembrado {
    QString para;
    QVariant aliqPis, aliqCofins;
};
// The category's CT-e import parameter of an item description.
struct ParametroCTe {
    QVariant codigoMaterial;
    QString unidade, descricao, cstIcms, cstIpi, cstPisCofins;
    QVariant aliqIcms, aliqIpi, aliqPis, aliqCofins;
    int idClassificacaoFiscal = 0;
};

// The lookups of the mapping, each a bound statement of the engine; a remembered lookup without
// a row gives an empty text or nullopt.
struct ConsultasDePara {
    std::function<std::optional<MaterialLembrado>(const QString& produtoDe)> materialFornecedor;
    std::function<QString(const QString& cfopDe)> natOperacao;
    std::function<QString(const QString& chaveIcms)> stIcms;
    std::function<QString(const QString& chaveIpi)> ipi;
    std::function<std::optional<PisCofinsLembrado>(const QString& chavePisCofins)> pisCofins;
    // The IPI situation of the latest earlier entry item of the supplier, material and CFOP.
    std::function<QString(const QVariant& material, double cfop, double fornecedor)> ultimoLancamentoIpi;
    std::function<std::optional<ParametroCTe>(const QString& descricao)> parametroCTe;
    // The three entry tax rules for the fiscal classification of the row.
    std::function<tax_rules::TRetornaRegra(int classificacao)> regraICMS, regraIPI, regraPISCOFINS;
};

// What the not-found messages show and whether automatic taxes apply.
struct ContextoDePara {
    // The form's generation: the older ones read no reduction, withheld substitution or format,
    // add no IPI to the net value, take no default PIS/COFINS rates nor an earlier item's IPI
    // situation; the oldest has no net value, no item number and no automatic taxes.
    Geracao geracao = Geracao::V3;
    // The middle form: an item's xPed appended to the purchase-order list (its number only).
    std::function<void(const QString& xPed)> ordemDoItem;
    bool automatico = false;
    // A tax rule not found: raised (the newest form), or shown as a warning with its message, then
    // the error box of the interrupted step, the form closed through `fecha` and the mapping going
    // on with the row's other steps (the middle form).
    bool regraAusenteEmDialogos = false;
    std::function<void()> fecha;
    QString categoria, categoriaDescricao, uf, ufEmpresa, enquadramento, dataEntrada, remetente;
    int natureza = 0;
    double idEntidade = 0;
};

// What the mapping leaves in the form.
struct EstadoDePara {
    int IdClassificacaoFiscal = 0;
    bool permiteAlterarAliqPISCOFINS = false;
    bool btnVisualizaRegrasImpostos = false;
};

// The rows of an NF-e's items, in the document's order. A rule not found (or failing) raises
// "Ocorreu um erro ao buscar as Regras de Impostos de ICMS: " (IPI, PISCOFINS), a carriage return
// and the not-found text: the rows before stay posted, the current one keeps what was stored and
// is not posted. A missing mandatory number (qCom, vUnCom, vProd, nItem) raises its conversion.
void mapeiaItensNFe(platform::Dataset& itens, const std::vector<ItemDocumento>& documento, const ConsultasDePara& consultas,
                    const ContextoDePara& contexto, EstadoDePara& estado);
// The freight rows of a carrier's CT-e, each of quantity 1 and mapped through the category's import
// parameter of its description when there is one: the newest form's one "FRETE" row of the
// service total; the older forms' one row per price component (its name and value; the middle
// form numbers them 0, 1, 2...), a single "FRETE" row of the total without components. The middle
// form puts a parameter's situations and rates in before the rules, and its ICMS rule fills the
// rule id, CFOP, situation and rate only; the oldest has no automatic taxes, no item number, no
// net value and takes no classification from the parameter.
void mapeiaFreteCTe(platform::Dataset& itens, const QString& vTPrest, const std::vector<ComponentePrestacao>& componentes,
                    const QString& cfop, const ValoresImposto& icms, const ConsultasDePara& consultas, const ContextoDePara& contexto,
                    EstadoDePara& estado);

// The rules of a row's values, apart for their tests.
QString semMenosUm(const QString& situacao);      // every "-1" removed
QString chaveIcmsDe(const QString& cstIcms);      // the remembered ICMS key: "000" without situation, as the save writes
QString chaveIpiDe(const QString& cstIpi);        // "." removed, padded to three; "049" without situation, as the save writes
double valorLiquido(double valor, double desconto, double despesas); // less a positive discount, plus positive expenses
double valorImposto(double aliquota, double base);  // rate × base / 100, two decimals, halves to even
double quantidadeConvertida(double quantidade, double fator); // three decimals, halves to even

} // namespace tulva::entry_notes::xml_import
