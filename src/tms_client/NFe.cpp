// The token of an uploaded NF-e: a typed accessor over the catalogue's TokenNF.
#include "tms_client/NFe.h"

#include "tms_client/Contrato.h"

namespace tulva::tms {

using detail::Confere;
using detail::TipoDe;

const soap::Type& TokenNF::Tipo() { return TipoDe(u"Embarcador.NFe", u"TokenNF"); }
TokenNF::TokenNF(soap::Value& valor) : valor_(Confere(&valor, u"Embarcador.NFe", u"TokenNF")) {}

TokenNF& TokenNF::setTipoNotaFiscalIntegrada(TipoNotaFiscalIntegrada tipo)
{
    valor_->setOrdinal(u"TipoNotaFiscalIntegrada", int(tipo));
    return *this;
}
TokenNF& TokenNF::setToken(const QString& token)
{
    valor_->setText(u"Token", token);
    return *this;
}

} // namespace tulva::tms
