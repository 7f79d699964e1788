// The CT-e and MDF-e of a load as the fetch reads them: reading views over the catalogue's values.
#include "tms_client/Documentos.h"

#include "tms_client/Contrato.h"

namespace tulva::tms {

using detail::Confere;
using detail::TipoDe;

// Confere lets a null document through, so valor_ may be null and each getter tests it before use.
// The view keeps only the pointer: the answer that owns the document must outlive it.
CTeRecebido::CTeRecebido(const soap::Value* cte) : valor_(Confere(cte, u"WebService.CTe", u"CTe")) {}

QString CTeRecebido::Chave() const { return valor_ ? valor_->text(u"Chave") : QString(); }
QString CTeRecebido::DataEmissao() const { return valor_ ? valor_->text(u"DataEmissao") : QString(); }
qint32 CTeRecebido::Numero() const { return valor_ ? valor_->toInt(u"Numero") : 0; }
qint32 CTeRecebido::Serie() const { return valor_ ? valor_->toInt(u"Serie") : 0; }
// The flag is asked first because it proves that the document and the list exist and that entry 0
// is there. A list of 17 and 18 reads as 17; an empty one reads as 0.
qint32 CTeRecebido::ProtocoloPedido() const { return temProtocoloPedido() ? valor_->list(u"ProtocolosDePedidos")->toInt(0) : 0; }
bool CTeRecebido::temProtocoloPedido() const
{
    const soap::List* l = valor_ ? valor_->list(u"ProtocolosDePedidos") : nullptr;
    return l && !l->isEmpty();
}
// Unset, the enumeration's getter reads its first value, as an element left out of the answer.
QString CTeRecebido::SituacaoCTeSefaz() const
{
    // A null document has no value to ask, so the name comes from the catalogue's enumeration. It
    // is the first one, which agrees with the 0 that SituacaoCTeSefazOrdinal gives in the same
    // case.
    return valor_ ? valor_->enumName(u"SituacaoCTeSefaz") : TipoDe(u"Embarcador.Enumeradores", u"SituacaoCTeSefaz").values.front();
}
int CTeRecebido::SituacaoCTeSefazOrdinal() const { return valor_ ? valor_->ordinal(u"SituacaoCTeSefaz") : 0; }
// Needed because ordinal 0 is ambiguous: it is read both for an answer that sent the first value
// and for one that left the element out. Only the first sets this flag.
bool CTeRecebido::temSituacaoCTeSefaz() const { return valor_ && valor_->stored(u"SituacaoCTeSefaz"); }
QString CTeRecebido::XML() const { return valor_ ? valor_->text(u"XML") : QString(); }
bool CTeRecebido::temXML() const { return valor_ && valor_->stored(u"XML"); }
QString CTeRecebido::PDF() const { return valor_ ? valor_->text(u"PDF") : QString(); }
bool CTeRecebido::temPDF() const { return valor_ && valor_->stored(u"PDF"); }

// Null is accepted as for the CT-e, but the contract is checked against another namespace, so a
// CTe handed in here raises an error.
MDFeRecebido::MDFeRecebido(const soap::Value* mdfe) : valor_(Confere(mdfe, u"WebService.MDFe", u"MDFe")) {}

QString MDFeRecebido::Chave() const { return valor_ ? valor_->text(u"Chave") : QString(); }
QString MDFeRecebido::DataEmissao() const { return valor_ ? valor_->text(u"DataEmissao") : QString(); }
qint32 MDFeRecebido::Numero() const { return valor_ ? valor_->toInt(u"Numero") : 0; }
qint32 MDFeRecebido::Serie() const { return valor_ ? valor_->toInt(u"Serie") : 0; }
QString MDFeRecebido::StatusMDFe() const
{
    // This enumeration is looked up under Dominio.Enumeradores, while the CT-e's status is under
    // Embarcador.Enumeradores; the key must match the catalogue or TipoDe raises an error for a
    // null document.
    return valor_ ? valor_->enumName(u"StatusMDFe") : TipoDe(u"Dominio.Enumeradores", u"StatusMDFe").values.front();
}
int MDFeRecebido::StatusMDFeOrdinal() const { return valor_ ? valor_->ordinal(u"StatusMDFe") : 0; }
bool MDFeRecebido::temStatusMDFe() const { return valor_ && valor_->stored(u"StatusMDFe"); }
QString MDFeRecebido::PDF() const { return valor_ ? valor_->text(u"PDF") : QString(); }
// Tells a stored PDF from one left out without fetching its text.
bool MDFeRecebido::temPDF() const { return valor_ && valor_->stored(u"PDF"); }

} // namespace tulva::tms
