#include "entry_notes/xml_import/ItensImportacao.h"

#include "frame/Texto.h"
#include "platform/Numbers.h"

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::xml_import {

namespace {

double num(const QVariantMap& r, const char* campo) { return platform::valueOrZero(r.value(QString::fromLatin1(campo))); }
double r2(double v) { return frame::ArredondaDecimais(2, v); }

} // namespace

double baseItemPadrao(const QVariantMap& l)
{
    return r2(num(l, "ProdutoValor")) - r2(num(l, "DescontoItem")) + r2(num(l, "DespesasAcessorias")) + r2(num(l, "ValorFrete"));
}

double retornaQtd(double calcula_qtd, const QVariant& fatorConversaoCompra, double produtoQtde, double qtdeConvertida)
{
    return calcula_qtd == 0 ? platform::valueOrZero(fatorConversaoCompra) * produtoQtde : qtdeConvertida;
}

ValoresItemEntrada valoresItemEntrada(QVariantMap& l, const SituacaoItem& ipi, const SituacaoItem& icms, const SituacaoItem& pisCofins,
                                      bool cte, double totalNota, const RegrasValoresItem& regras)
{
    using Q = RegrasValoresItem::Quantidades;
    ValoresItemEntrada v;
    const bool antigas = regras.antigas;
    const double padrao = baseItemPadrao(l);
    // An empty base of an NF-e takes the standard base, also in the merged row.
    const auto completa = [&](const char* campo) {
        double base = num(l, campo);
        if (base == 0) {
            base = padrao;
            l[QString::fromLatin1(campo)] = base;
        }
        return base;
    };

    // Values and quantities: the quantities only with a converted quantity, unless the form
    // takes them whatever it is.
    const double valor = num(l, "ProdutoValor"), convertida = num(l, "QuantidadeConvertida");
    v.valorMercadoria = valor - num(l, "DescontoItem");
    v.valorUnitario = convertida > 0 ? valor / convertida : valor;
    if (convertida > 0 || regras.quantidades != Q::PelaConvertida) {
        v.quantidade = v.quantidadeUnd = convertida;
        v.quantidadeConversao = num(l, "ProdutoQtde");
    }
    if (regras.quantidades == Q::RetornaQtd) v.quantidadeUnd = regras.quantidadeUnd;

    // IPI: the rate column and the document's value whatever the credit (the oldest form stores
    // no value of a credited IPI).
    v.ipi = num(l, "AliquotaIPI");
    v.valorIpi = num(l, "ValorIPI");
    v.creditaIpi = !(ipi.encontrada && ipi.tipoTributacao != 1);
    if (v.creditaIpi) {
        v.aliquotaIpiNfe = v.ipi;
        v.baseIpi = cte && !antigas ? totalNota : completa("BaseCalculoIPI");
        if (antigas) v.valorIpi = 0;
    }
    if (v.aliquotaIpiNfe > 0 && !antigas) l[u"ValorIPI"_s] = v.baseIpi * v.aliquotaIpiNfe / 100;
    v.valorIpiNfe = num(l, "ValorIPI");
    v.valorTotal = v.valorMercadoria + (regras.ipiNoTotal && v.valorIpi > 0 ? v.valorIpi : 0);

    // ICMS and its substitution.
    v.creditaIcms = !(icms.encontrada && icms.tipoTributacao != 1);
    if (v.creditaIcms) {
        v.icms = v.aliquotaIcmsNfe = num(l, "AliquotaIcms");
        v.valorIcmsNfe = num(l, "ValorIcms");
    }
    v.creditaIcmsSt = icms.encontrada && icms.substituicao == 1;
    v.baseIcms = cte && !antigas ? totalNota : completa("BaseCalculoIcms");
    v.baseIcmsSt = num(l, "BaseCalculoIcmsST");

    // PIS and COFINS together: a taxed situation at rate zero gives none.
    v.creditaPisCofins = !(pisCofins.encontrada && !(pisCofins.tipoTributacao == 1 && pisCofins.aliquotaZero != 1));
    if (antigas) {
        v.basePis = num(l, "BaseCalculoPIS");
        v.baseCofins = num(l, "BaseCalculoCofins");
        if (v.baseIcms == 0) {
            v.basePis = v.baseCofins = padrao;
            l[u"BaseCalculoPIS"_s] = l[u"BaseCalculoCofins"_s] = padrao;
        }
    } else {
        v.basePis = cte ? num(l, "BaseCalculoPIS") : completa("BaseCalculoPIS");
        v.baseCofins = cte ? num(l, "BaseCalculoCofins") : completa("BaseCalculoCofins");
    }
    if (v.creditaPisCofins) {
        v.aliquotaPis = num(l, "AliquotaPis");
        v.aliquotaCofins = num(l, "AliquotaCofins");
        v.valorPisNfe = num(l, "ValorPIS");
        v.valorCofinsNfe = num(l, "ValorCofins");
    }
    if (v.aliquotaPis > 0 && !antigas) {
        l[u"ValorPIS"_s] = v.aliquotaPis * v.basePis / 100;
        v.valorPisNfe = num(l, "ValorPIS");
    }
    if (v.aliquotaCofins > 0 && !antigas) {
        l[u"ValorCofins"_s] = v.aliquotaCofins * v.baseCofins / 100;
        v.valorCofinsNfe = num(l, "ValorCofins");
    }

    // The oldest form leaves no base at 0: the value less the discount, in the row written only.
    if (antigas)
        for (double* base : {&v.basePis, &v.baseCofins, &v.baseIcms, &v.baseIcmsSt, &v.baseIpi})
            if (*base == 0) *base = v.valorMercadoria;
    return v;
}

} // namespace tulva::entry_notes::xml_import
