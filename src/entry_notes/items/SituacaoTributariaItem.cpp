#include "entry_notes/items/SituacaoTributariaItem.h"

#include "entry_notes/items/DesoneracaoIcms.h"
#include "platform/Connection.h"

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::items {

namespace {

const Currency kZero;

// a × b / 100, kept at four places for the column to round.
Currency Produto(Currency a, Currency b)
{
    return ArredondaQuociente(4, static_cast<__int128>(a.units()) * b.units(), 100 * Currency::kScale);
}

} // namespace

LinhasSituacao LeLinhasSituacao(platform::Connection& banco, const QString& situacaoIcms, const QString& situacaoIpi,
                                const QString& situacaoPisCofins, const QVariant& cfop)
{
    const platform::Result q = banco.exec(uR"(SELECT /*PRG #1755*/
       (SELECT COALESCE(codigo_tipo_tributacao, 0) FROM tulva_fis.situacao_tributaria WHERE codigo = :icms),
       (SELECT COALESCE(substituicao_tributaria, 0) FROM tulva_fis.situacao_tributaria WHERE codigo = :icms),
       (SELECT COALESCE(codigo_tipo_reducao, 0) FROM tulva_fis.situacao_tributaria WHERE codigo = :icms),
       (SELECT COALESCE(diferimento, 0) FROM tulva_fis.situacao_tributaria WHERE codigo = :icms),
       (SELECT COALESCE(codigo_tipo_tributacao, 0) FROM tulva_fis.situacao_tributaria_ipi
         WHERE codigo_situacao_ipi = :ipi AND operacao = 'E'),
       (SELECT COALESCE(codigo_tipo_tributacao, 0) FROM tulva_fis.situacao_tributaria_pis_cofins
         WHERE codigo_situacao_pis_cofins = :pis AND operacao = 'E'),
       (SELECT COALESCE(incide_custo_medio, 0) FROM tulva_fis.situacao_tributaria_pis_cofins
         WHERE codigo_situacao_pis_cofins = :pis AND operacao = 'E'),
       (SELECT tipo_natureza FROM tulva_mat.natureza_operacao WHERE codigo_natureza_operacao = CAST(:cfop AS numeric)))"_s,
                                          {{u"icms"_s, situacaoIcms},
                                           {u"ipi"_s, situacaoIpi},
                                           {u"pis"_s, situacaoPisCofins},
                                           {u"cfop"_s, cfop}});
    LinhasSituacao l;
    l.tipoIcms = q.value(0, 0).toInt();
    l.substituicao = q.value(0, 1).toInt();
    l.tipoReducao = q.value(0, 2).toInt();
    l.diferimento = q.value(0, 3).toInt();
    l.tipoIpi = q.value(0, 4).toInt();
    l.tipoPisCofins = q.value(0, 5).toInt();
    l.incideCustoMedio = q.value(0, 6).toInt();
    l.tipoNatureza = q.value(0, 7).toString();
    return l;
}

AtualizacoesSituacao AtualizacoesDe(ChamadaSituacao chamada, const CaixasLiberadas& l, bool mudou, bool liminar)
{
    using C = ChamadaSituacao;
    AtualizacoesSituacao a;
    switch (chamada) {
    case C::ValorMercadoria:
        a = {!l.baseIcms, !l.icms, mudou, !l.ipi, mudou, mudou, !l.pis, !l.cofins, !l.iss, false};
        break;
    case C::ValorIpi: a = {!l.baseIcms, !l.icms, mudou, !l.ipi}; break;
    case C::SituacaoIcms: a.valorImposto = !l.icms; break;
    case C::SituacaoIcmsLiminar:
    case C::IcmsDestacado:
        a.basePisCofins = true;
        a.valorPis = !l.pis;
        a.valorCofins = !l.cofins;
        break;
    case C::ReducaoIcms: a = {!l.baseIcms, !l.icms}; break;
    case C::BaseIcms:
        a.valorImposto = !l.icms;
        a.basePisCofins = a.valorPis = a.valorCofins = mudou;
        break;
    case C::Diferimento:
    case C::AliquotaIcms: a.valorImposto = !l.icms; break;
    case C::AliquotaDesoneracao: a.valorDesoneracao = !l.desoneracao; break;
    case C::FormatoSt:
    case C::SemAtualizacao: break;
    case C::BaseIpi:
    case C::AliquotaIpi: a.valorIpi = !l.ipi; break;
    case C::SituacaoPisCofins:
        a.basePisCofins = mudou;
        a.valorPis = !l.pis;
        a.valorCofins = !l.cofins;
        break;
    case C::BasePisCofins:
        a.valorPis = !l.pis;
        a.valorCofins = !l.cofins;
        break;
    case C::AliquotaPis: a.valorPis = !l.pis; break;
    case C::AliquotaCofins: a.valorCofins = !l.cofins; break;
    case C::BaseAliquotaIss: a.valorIss = !l.iss; break;
    case C::AtualizaIcmsDestacado:
        a.basePisCofins = liminar;
        a.valorPis = !l.pis;
        a.valorCofins = !l.cofins;
        break;
    case C::NaoConsideraDesconto: a = {true, true, true, true, true, true, true, true, true, false}; break;
    case C::SituacaoIpi:
        a.valorIpi = !l.ipi;
        a.baseIpi = mudou;
        break;
    case C::BaseIva: a.valorImposto = mudou; break;
    case C::AliquotaIva: a.base = a.valorImposto = mudou; break;
    }
    return a;
}

ResultadoSituacao CalculaSituacao(const ContextoSituacao& c, const LinhasSituacao& l, const ValoresItem& item,
                                  const AtualizacoesSituacao& a, const OutrosItensNota& outros,
                                  const PassosSituacao& passos)
{
    ResultadoSituacao r;
    r.valores = item;
    if (!c.executa || c.situacaoNota == u"F") return r;
    r.executou = true;
    ValoresItem& v = r.valores;
    ControlesSituacao& k = r.controles;

    // 2. "090" of a transfer or special regime keeps the rate last typed.
    const bool especial090 = (c.transferenciaIcms || c.regimeEspecial) && item.situacaoIcms == u"090";
    const Currency aliquotaMantida = especial090 ? c.aliqNew : kZero;
    // 3.
    r.diferimento = l.diferimento;
    r.tipoReducao = l.tipoReducao;
    r.codigoSituacaoTributaria = item.situacaoIcms;

    // 5. The differential-rate fields by the CFOP's type.
    const bool foraEstado = l.tipoNatureza == u"FE";
    if (!c.impostoAutomatico) {
        k.diferencialAliquota = false;
        k.aliquotaInterna = foraEstado;
        k.aliquotaEstadoOrigem = foraEstado;
    }
    k.baseDiferencial = foraEstado;

    // 6. The reduction.
    if (!c.impostoAutomatico) {
        if (l.tipoIcms != 1) {
            k.reducaoIcms = false;
            v.icms = aliquotaMantida;
            v.reducaoIcms = kZero;
        } else if (l.tipoReducao != 0) {
            k.reducaoIcms = true;
        } else {
            k.reducaoIcms = false;
            if (c.emEdicao) v.reducaoIcms = kZero;
        }
    }

    // 7. ICMS ST: with credit use under substitution, the retained values otherwise.
    if (l.substituicao == 1) {
        k.aproveitamentoSt = true;
        if (!c.impostoAutomatico) k.aliquotasAproveitamentoSt = true;
        k.semAproveitamentoSt = false;
        k.retidoSt = false;
        v.formatoStRetido = QVariant();
        v.baseStRetido = v.aliquotaStRetido = v.reducaoStRetido = kZero;
    } else {
        k.aproveitamentoSt = false;
        if (!c.impostoAutomatico) k.aliquotasAproveitamentoSt = false;
        v.baseSt = v.aliquotaSt = v.reducaoSt = kZero;
        k.semAproveitamentoSt = true;
        const int formato = item.formatoStRetido.isNull() ? 0 : item.formatoStRetido.toInt();
        k.retidoSt = formato == 1 || formato == 2;
        if (k.retidoSt && v.valorStRetido == kZero) v.valorSt = kZero;
    }

    // 8. The deferral.
    const EstadoDiferimento diferimento = HabilitaDiferimento(l.diferimento);
    k.diferido = diferimento.habilitado;
    if (diferimento.zeraDiferido) v.icmsDiferido = kZero;

    // 9. The ICMS and the note's shares, outside a CIAP credit note.
    Currency e, d;
    if (!c.creditoCiap) {
        EntradaImpostoItem ent;
        ent.aliquota = v.icms;
        ent.reducao = v.reducaoIcms;
        ent.base = v.baseIcms;
        ent.valorIcms = v.valorIcmsNfe;
        ent.descontoNota = c.descontoNota;
        ent.valorMercadoria = v.valorMercadoria;
        ent.totalNota = c.totalNota;
        ent.despesasNota = c.despesasNota;
        ent.frete = v.valorFrete;
        ent.ipiNaBase = v.destacaIpiBaseIcms ? v.valorIpi : kZero;
        ent.tipoTributacao = l.tipoIcms;
        ent.rateiaResiduo = true;
        ent.atualizaBase = a.base;
        ent.calculaValor = true;
        ent.naoConsideraDesconto = c.naoConsideraDesconto;
        ent.especial090 = especial090;
        ent.icmsDiferido = v.icmsDiferido;
        ent.pais5860 = c.pais5860;
        ent.moedaNacional = c.moedaNacional;
        const ImpostoItem imposto = CalculaImpostoItemEntrada(ent, outros, v.valorTotal);
        v.icms = imposto.aliquota;
        v.reducaoIcms = imposto.reducao;
        // An import or complement note keeps a typed base.
        if (c.buscaBaseIcms || v.baseIcms == kZero) v.baseIcms = imposto.base;
        if (a.valorImposto) v.valorIcmsNfe = imposto.valorIcms;
        v.despesas = imposto.despesaRateada;
        v.desconto = imposto.descontoRateado;
        v.tipoTributacao = l.tipoIcms;
        e = v.despesas;
        d = v.desconto;
        if (passos.recalculaDifalItem) passos.recalculaDifalItem(v);
    }

    // 10. The IPI.
    const Currency semDesconto = c.naoConsideraDesconto ? kZero : d;
    if (l.tipoIpi == 1) {
        if (a.baseIpi) v.baseIpi = v.valorMercadoria + e + v.valorFrete - semDesconto;
        if (a.valorIpi) v.valorIpiNfe = Produto(v.ipi, v.baseIpi);
    } else {
        v.ipi = kZero;
        if (a.baseIpi) v.baseIpi = e + v.valorMercadoria + v.valorIpi + v.valorFrete - semDesconto;
        if (a.valorIpi) v.valorIpiNfe = kZero;
    }

    // 11. The PIS/COFINS bases always less the discount share.
    if (a.basePisCofins && !c.notaComplemento) v.basePis = v.baseCofins = e + v.valorMercadoria - d + v.valorFrete;
    // 12.
    if (v.valorIcmsDestacado > kZero && passos.deduzBasePisCofinsLiminar)
        passos.deduzBasePisCofinsLiminar(v, v.valorMercadoria, e, d, v.valorFrete);

    // 13. PIS/COFINS values: with no ICMS highlighted the COFINS base follows the PIS base.
    if (l.tipoPisCofins == 1 || l.tipoPisCofins == 3) {
        if (a.valorPis) v.valorPis = Produto(v.aliquotaPis, v.basePis);
        if (a.valorCofins) {
            if (v.valorIcmsDestacado == kZero) v.baseCofins = v.basePis;
            v.valorCofins = Produto(v.aliquotaCofins, v.baseCofins);
        }
    } else {
        v.aliquotaPis = v.valorPis = v.aliquotaCofins = v.valorCofins = kZero;
    }

    // 14. ISS.
    if (a.baseIss) v.baseIss = e + v.valorMercadoria - semDesconto;
    if (a.valorIss) v.valorIss = Produto(v.aliquotaIss, v.baseIss);

    // 15. The stock-credit boxes, once a situation was typed anew (MarcaCreditosSituacao).
    if (c.situacaoMudou && !c.impostoAutomatico) {
        k.creditaIcms = l.tipoIcms == 1;
        k.creditaIcmsSt = l.substituicao == 1;
        k.creditaIpi = l.tipoIpi == 1;
        k.creditaPis = k.creditaCofins = l.tipoPisCofins == 1 && l.incideCustoMedio == 1;
    }

    // 16. The exempted ICMS of a special regime.
    if (a.valorDesoneracao && c.regimeEspecial && c.emEdicao) {
        if (v.aliquotaDesoneracao > kZero) {
            const ValorDesonerado dv = CalculaValorDesonerado(v.baseIcms, v.icms, v.aliquotaDesoneracao);
            r.valorIcmsDesonerado = dv.valorIcms;
            r.valorDesonerado = dv.valorDesonerado;
            v.valorIcmsNfe = dv.valorIcms;
            v.valorDesoneracao = dv.valorDesonerado;
        }
        if (v.aliquotaDesoneracao == kZero && v.valorDesoneracao > kZero) v.valorDesoneracao = kZero;
    }
    return r;
}

} // namespace tulva::entry_notes::items
