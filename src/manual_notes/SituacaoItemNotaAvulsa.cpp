// What a manual-note item's four tax situations open, close and clear.
#include "manual_notes/SituacaoItemNotaAvulsa.h"

namespace tulva::manual_notes {

// Works in one pass over ICMS, ST, IPI, PIS/COFINS and IVA. Field states are returned, while item
// and estado are changed in place, so a caller must show both the new states and the cleared
// values.
EstadoSituacao verifica_situacao(const TiposSituacao& t, const ContextoSituacao& c, ItemNotaAvulsa& item,
                                 EstadoItemNotaAvulsa& estado)
{
    using C = CampoImposto;
    // A field missing from the map is not the same as false: missing leaves the control as it was,
    // false disables it.
    EstadoSituacao r;
    auto& h = r.habilitado;
    // Assigns rather than inserts, so when two steps name the same field the later one wins.
    const auto poe = [&h](std::initializer_list<C> campos, bool valor) {
        for (C campo : campos) h[campo] = valor;
    };
    estado.V_CodigoTipoReducao = t.tipoReducao;
    estado.V_CodigoTipoTributacao = t.tipoIcms;
    estado.V_CodigoSituacaoTributaria = item.codigoSituacaoTributaria;

    // An untaxed ICMS clears the ICMS, except on a transfer category with a rate.
    const auto limpaIcmsNaoTributado = [&] {
        // A transfer with a rate of 12 keeps all its ICMS values, the base reduction included;
        // with a rate of 0 everything below is cleared.
        if (c.transferenciaIcms && item.icms > 0) return;
        item.icms = 0;
        item.valorIcmsNfe = 0;
        item.reducaoBaseIcms = 0;
        item.aliquotaIcmsNfe = 0;
        estado.old_aliquota_desoneracao = 0;
        estado.old_reducao_base_icms = 0;
    };

    // ICMS
    if (t.tipoIcms == 1) {
        poe({C::ReducaoIcms, C::ReducaoIcmsComplemento}, t.tipoReducao != 0);
        // The old_ copies in estado are reset together with the item's reduction, so both agree
        // that there is none.
        if (t.tipoReducao == 0) {
            item.reducaoBaseIcms = 0;
            estado.old_aliquota_desoneracao = 0;
            estado.old_reducao_base_icms = 0;
        }
        poe({C::AliquotaIcms, C::AliquotaIcmsComplemento}, true);
        if (c.notaComplementar) poe({C::BaseIcmsComplemento, C::ValorIcmsComplemento}, true);
    } else {
        poe({C::ReducaoIcms, C::ReducaoIcmsComplemento, C::AliquotaIcms, C::AliquotaIcmsComplemento, C::ValorIcmsComplemento},
            false);
        // On a complementary note the base stays open even when the ICMS is untaxed.
        if (c.notaComplementar) h[C::BaseIcmsComplemento] = true;
        limpaIcmsNaoTributado();
    }

    // ICMS ST
    const auto stComplemento = {C::BaseStComplemento, C::ValorStComplemento, C::AliquotaStComplemento, C::ReducaoStComplemento};
    if (t.substituicao == 1) {
        r.reabreFormatosSt = true;
        h[C::PaginaIcmsSt] = true;
        // Without a positive ST rate, the amounts that depend on it and the retained ST figures
        // are zeroed. A positive rate leaves them for the steps below.
        if (item.aliquotaIcmsSt <= 0) {
            item.aliquotaIcmsSt = item.reducaoBaseIcmsSt = item.valorIcmsSt = 0;
            item.baseCalculoIcmsStRetido = item.aliquotaRedIcmsStRetido = item.aliquotaIcmsStRetido = item.valorIcmsStRetido = 0;
        }
        // The complement page's ST radio follows its ICMS radio.
        if (!item.modalidadeIcmsSt) item.modalidadeIcmsSt = item.modalidadeIcms;
        h[C::ModalidadeStComplemento] = true;
        // The complement page takes ST figures only beside a taxed ICMS. With tipoIcms 0, an ST
        // rate of 18 survives the test above but is zeroed in the else branch, although the
        // regular ST page stays enabled.
        if (t.tipoIcms == 1) {
            h[C::ReducaoStComplemento] = t.tipoReducao != 0;
            if (t.tipoReducao == 0) item.reducaoBaseIcmsSt = 0;
            poe({C::BaseStComplemento, C::ValorStComplemento, C::AliquotaStComplemento}, true);
        } else {
            poe(stComplemento, false);
            item.aliquotaIcmsSt = item.reducaoBaseIcmsSt = item.valorIcmsSt = 0;
        }
    } else {
        h[C::PaginaIcmsSt] = false;
        h[C::ModalidadeStComplemento] = false;
        poe(stComplemento, false);
        // Unlike the branch with ST, this one also zeroes the ST base.
        item.baseCalculoIcmsSt = item.aliquotaIcmsSt = item.reducaoBaseIcmsSt = item.valorIcmsSt = 0;
    }

    // IPI
    if (t.tipoIpi != 1 || t.zeroIpi == 1) {
        poe({C::AliquotaIpi, C::ValorIpi, C::AliquotaIpiComplemento, C::ValorIpiComplemento}, false);
        if (c.notaComplementar) h[C::BaseIpiComplemento] = true;
        item.ipi = item.ipiValor = item.valorIpiNfe = item.aliquotaIpiNfe = 0;
        // The clearing above changes the item without passing through the rate field, so the
        // caller is told to run that field's exit. The flag is set even if the IPI was already
        // zero.
        r.recalculaIpi = true;
    } else {
        poe({C::AliquotaIpi, C::AliquotaIpiComplemento, C::ValorIpi}, true);
        if (c.notaComplementar) poe({C::BaseIpiComplemento, C::ValorIpiComplemento}, true);
    }

    // PIS and COFINS
    if (c.metodoPisCofins == u"METODO_A") {
        // A PIS type that is neither taxed nor an untaxed type keeping its base decides COFINS too.
        const bool pisFora = !(t.tipoPis == 1 && t.zeroPis == 0) && t.tipoPis != 2 && t.tipoPis != 3;
        // With a PIS type of 4, a COFINS type of 1 is replaced by 4, so COFINS is closed and
        // cleared. With a PIS type of 2 or 3, COFINS keeps its own type.
        const int tipoCofins = pisFora ? t.tipoPis : t.tipoCofins;
        // The last three parameters are references into item, so clearing them here changes the
        // item itself.
        const auto decide = [&poe](int tipo, int zero, C regular, C complemento, double& aliquota, double& valor, double& base) {
            if (tipo == 1 && zero == 0) {
                poe({regular, complemento}, true);
            } else if (tipo == 2 || tipo == 3) {
                // Types 2 and 3 lose rate and value but keep their base.
                poe({regular, complemento}, false);
                aliquota = valor = 0;
            } else {
                // Type 1 with its zero flag set also ends here and loses the base too.
                poe({regular, complemento}, false);
                aliquota = valor = base = 0;
            }
        };
        decide(t.tipoPis, t.zeroPis, C::AliquotaPis, C::AliquotaPisComplemento, item.aliquotaPercentualPis, item.valorPisNfe,
               item.baseCalculoPis);
        decide(tipoCofins, t.zeroCofins, C::AliquotaCofins, C::AliquotaCofinsComplemento, item.aliquotaPercentualCofins,
               item.valorCofinsNfe, item.baseCalculoCofins);
    } else if (c.notaComplementar) {
        poe({C::SituacaoPisComplemento, C::BasePisComplemento, C::SituacaoCofinsComplemento, C::BaseCofinsComplemento}, true);
        // The zero flag closes rate and value, while situation and base stay open.
        poe({C::AliquotaPisComplemento, C::ValorPisComplemento}, t.zeroPis != 1);
        poe({C::AliquotaCofinsComplemento, C::ValorCofinsComplemento}, t.zeroCofins != 1);
    } else {
        // The values come from the classification's PIS/COFINS rules.
        poe({C::SituacaoPisCofins, C::AliquotaPis, C::AliquotaCofins, C::SituacaoPisComplemento, C::AliquotaPisComplemento,
             C::SituacaoCofinsComplemento, C::AliquotaCofinsComplemento},
            false);
    }

    // IVA
    if (t.tipoIcms == 1) {
        h[C::AliquotaIva] = true;
        if (c.notaComplementar) poe({C::BaseIva, C::ValorIva}, true);
    } else {
        // The IVA fields follow the ICMS type, not a situation of their own.
        poe({C::AliquotaIva, C::ValorIva}, false);
        if (c.notaComplementar) h[C::BaseIva] = true;
        limpaIcmsNaoTributado();
    }

    // A transfer item under CST 090 has its ICMS typed on the regular page.
    if (item.codigoSituacaoTributaria == u"090" && c.transferenciaIcms)
        poe({C::BaseIcms, C::AliquotaIcms, C::ValorIcms}, true);
    // The CST 090 step has to stay last: for an untaxed ICMS the first block disabled
    // AliquotaIcms, and this later assignment opens it again. The regular page's BaseIcms and
    // ValorIcms enter the map only through that step.
    return r;
}

} // namespace tulva::manual_notes
