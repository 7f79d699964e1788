#pragma once

#include "manual_notes/CalculoItemNotaAvulsa.h"

#include <map>

namespace tulva::manual_notes {

// The tax types of an item's four situations, as the situation tables give them (a situation
// that does not exist reads as 0 throughout).
struct TiposSituacao {
    int tipoIcms = 0, tipoReducao = 0, substituicao = 0; // TULVA_FIS.SITUACAO_TRIBUTARIA
    int tipoIpi = 0, zeroIpi = 0;                        // SITUACAO_TRIBUTARIA_IPI
    int tipoPis = 0, zeroPis = 0, tipoCofins = 0, zeroCofins = 0; // SITUACAO_TRIBUTARIA_PIS_COFINS
};

// The item window's tax fields whose state the situations decide: the regular page's and the
// complement page's ("...Complemento").
enum class CampoImposto {
    AliquotaIcms, ReducaoIcms, BaseIcms, ValorIcms,
    AliquotaIcmsComplemento, ReducaoIcmsComplemento, BaseIcmsComplemento, ValorIcmsComplemento,
    PaginaIcmsSt, // every control of the regular "ICMS ST" page
    ModalidadeStComplemento, BaseStComplemento, AliquotaStComplemento, ReducaoStComplemento, ValorStComplemento,
    AliquotaIpi, ValorIpi, AliquotaIpiComplemento, BaseIpiComplemento, ValorIpiComplemento,
    SituacaoPisCofins, AliquotaPis, AliquotaCofins,
    SituacaoPisComplemento, BasePisComplemento, AliquotaPisComplemento, ValorPisComplemento,
    SituacaoCofinsComplemento, BaseCofinsComplemento, AliquotaCofinsComplemento, ValorCofinsComplemento,
    AliquotaIva, BaseIva, ValorIva,
};

// What `verifica_situacao` decided: the fields it enables (true) or disables (false) (the others
// keep their state), whether the ST formats' list is read again, and whether the IPI rate's exit
// runs (the item recalculated after the IPI was cleared).
struct EstadoSituacao {
    std::map<CampoImposto, bool> habilitado;
    bool reabreFormatosSt = false;
    bool recalculaIpi = false;
};

// What the situations depend on besides their types.
struct ContextoSituacao {
    QString metodoPisCofins;         // the setting metodo_pis_cofins
    bool notaComplementar = false;
    bool transferenciaIcms = false;  // the category's NFE_transferencia_icms
};

// `verifica_situacao`: from the situations' tax types to the fields' states, clearing on the item
// the rates and values an untaxed situation does not take, and keeping the ICMS situation in the
// window's state.
EstadoSituacao verifica_situacao(const TiposSituacao& tipos, const ContextoSituacao& contexto, ItemNotaAvulsa& item,
                                 EstadoItemNotaAvulsa& estado);

} // namespace tulva::manual_notes
