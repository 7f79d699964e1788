#pragma once

// What the NF-e integration sends of a note uploaded before: the token the upload answered,
// typed over a value of the catalogue's TokenNF. As the load's accessors (Carga.h): a setter marks
// its element specified, an element no setter touched stays out of the request, and the view does
// not own the value.

#include "soap/Value.h"

#include <QString>

namespace tulva::tms {

// The values of TipoNotaFiscalIntegrada (Embarcador.Enumeradores), by ordinal.
enum class TipoNotaFiscalIntegrada { Faturamento, RemessaPallet };

// TokenNF (Embarcador.NFe): the reference to an NF-e XML uploaded with EnviarArquivoXMLNFe, its
// Token the upload's Objeto. A new one holds Faturamento, the enumeration's first value, but
// writes TipoNotaFiscalIntegrada only once it is set; AverbacaoNF is never set here.
class TokenNF {
public:
    static const soap::Type& Tipo(); // of Catalogo()
    // A value of another contract (by namespace and wire name) raises platform::Error.
    explicit TokenNF(soap::Value& valor);
    soap::Value& valor() const { return *valor_; }

    TokenNF& setTipoNotaFiscalIntegrada(TipoNotaFiscalIntegrada tipo);
    TokenNF& setToken(const QString& token);

private:
    soap::Value* valor_;
};

} // namespace tulva::tms
