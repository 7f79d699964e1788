// The load's vehicle, driver, classifications, product lines, protocols, situation and cancellation: typed
// accessors over the catalogue's values.
#include "tms_client/Carga.h"

#include "tms_client/Contrato.h"

namespace tulva::tms {

using detail::Confere;
using detail::TipoDe;

// Gives named, typed access to the elements of catalogue contracts, with each view holding just a
// pointer to a soap::Value kept elsewhere. The sending views write through that pointer and return
// themselves so that calls can be chained, while nested contracts and list entries come back as
// new views into the same tree. The receiving views accept a null pointer and answer with
// defaults, so a caller needs the matching tem method to tell a default from a value that was
// received. Elements are found by name at run time, so the string literals must match the
// catalogue exactly.
const soap::Type& ModeloVeicular::Tipo() { return TipoDe(u"Embarcador.Carga", u"ModeloVeicular"); }
// Confere checks the value against the namespace and contract name before the pointer is kept, so
// the setters can rely on their elements being there. The pair given here must stay the same as
// the one in Tipo.
ModeloVeicular::ModeloVeicular(soap::Value& valor) : valor_(Confere(&valor, u"Embarcador.Carga", u"ModeloVeicular")) {}

ModeloVeicular& ModeloVeicular::setCodigoIntegracao(const QString& codigo)
{
    valor_->setText(u"CodigoIntegracao", codigo);
    return *this;
}
ModeloVeicular& ModeloVeicular::setDescricao(const QString& descricao)
{
    valor_->setText(u"Descricao", descricao);
    return *this;
}
// Takes a position, not a code of the platform; the range check is left to setOrdinal.
ModeloVeicular& ModeloVeicular::setTipoModeloVeicular(int ordinal)
{
    valor_->setOrdinal(u"TipoModeloVeicular", ordinal);
    return *this;
}

const soap::Type& Veiculo::Tipo() { return TipoDe(u"Embarcador.Frota", u"Veiculo"); }
// The same view serves the tractor and its trailers, as both are values of one contract.
Veiculo::Veiculo(soap::Value& valor) : valor_(Confere(&valor, u"Embarcador.Frota", u"Veiculo")) {}

Veiculo& Veiculo::setAtivo(bool ativo)
{
    valor_->setBoolean(u"Ativo", ativo);
    return *this;
}
Veiculo& Veiculo::setCapacidadeKG(qint32 capacidade)
{
    valor_->setInt(u"CapacidadeKG", capacidade);
    return *this;
}
// The returned view fills the contract inside this vehicle, so nothing has to be attached
// afterwards. A second call starts a new contract, and a view from the first call should no longer
// be used.
ModeloVeicular Veiculo::novoModeloVeicular() { return ModeloVeicular(valor_->newContract(u"ModeloVeicular")); }
Veiculo& Veiculo::setPlaca(const QString& placa)
{
    valor_->setText(u"Placa", placa);
    return *this;
}
// The parameter and the element are spelled differently; the element's spelling is the one the
// catalogue knows and has to stay.
Veiculo& Veiculo::setRNTC(const QString& rntrc)
{
    valor_->setText(u"RNTC", rntrc);
    return *this;
}
Veiculo Veiculo::novoReboque()
{
    // Looks for an existing list first, so that a second call adds to the trailers instead of
    // starting the list again. Two calls leave two entries in Reboques, in call order.
    soap::List* reboques = valor_->list(u"Reboques");
    if (!reboques) reboques = &valor_->newList(u"Reboques");
    // The entry is appended before it is filled, so a trailer that gets no setter call still
    // counts as an entry in the list.
    return Veiculo(reboques->appendNew());
}
Veiculo& Veiculo::setRenavam(const QString& renavam)
{
    valor_->setText(u"Renavam", renavam);
    return *this;
}
Veiculo& Veiculo::setTipoCarroceria(int ordinal)
{
    valor_->setOrdinal(u"TipoCarroceria", ordinal);
    return *this;
}
Veiculo& Veiculo::setTipoPropriedadeVeiculo(int ordinal)
{
    valor_->setOrdinal(u"TipoPropriedadeVeiculo", ordinal);
    return *this;
}
Veiculo& Veiculo::setTipoRodado(int ordinal)
{
    valor_->setOrdinal(u"TipoRodado", ordinal);
    return *this;
}
Veiculo& Veiculo::setTipoVeiculo(TipoVeiculo tipo)
{
    // The enumerator's position is the ordinal: Tracao gives 0 and Reboque 1. Reordering the enum
    // would change what is sent without a compile error.
    valor_->setOrdinal(u"TipoVeiculo", int(tipo));
    return *this;
}
Veiculo& Veiculo::setUF(const QString& uf)
{
    valor_->setText(u"UF", uf);
    return *this;
}

const soap::Type& Motorista::Tipo() { return TipoDe(u"Embarcador.Carga", u"Motorista"); }
Motorista::Motorista(soap::Value& valor) : valor_(Confere(&valor, u"Embarcador.Carga", u"Motorista")) {}

// The text is passed on as given, with no check of digits or punctuation here.
Motorista& Motorista::setCPF(const QString& cpf)
{
    valor_->setText(u"CPF", cpf);
    return *this;
}

const soap::Type& TipoOperacao::Tipo() { return TipoDe(u"Embarcador.Carga", u"TipoOperacao"); }
TipoOperacao::TipoOperacao(soap::Value& valor) : valor_(Confere(&valor, u"Embarcador.Carga", u"TipoOperacao")) {}

TipoOperacao& TipoOperacao::setCodigoIntegracao(const QString& codigo)
{
    valor_->setText(u"CodigoIntegracao", codigo);
    return *this;
}
TipoOperacao& TipoOperacao::setDescricao(const QString& descricao)
{
    valor_->setText(u"Descricao", descricao);
    return *this;
}

const soap::Type& TipoCargaEmbarcador::Tipo() { return TipoDe(u"Embarcador.Carga", u"TipoCargaEmbarcador"); }
TipoCargaEmbarcador::TipoCargaEmbarcador(soap::Value& valor) : valor_(Confere(&valor, u"Embarcador.Carga", u"TipoCargaEmbarcador")) {}

TipoCargaEmbarcador& TipoCargaEmbarcador::setCodigoIntegracao(const QString& codigo)
{
    valor_->setText(u"CodigoIntegracao", codigo);
    return *this;
}
TipoCargaEmbarcador& TipoCargaEmbarcador::setDescricao(const QString& descricao)
{
    valor_->setText(u"Descricao", descricao);
    return *this;
}

const soap::Type& Produto::Tipo() { return TipoDe(u"Embarcador.Pedido", u"Produto"); }
Produto::Produto(soap::Value& valor) : valor_(Confere(&valor, u"Embarcador.Pedido", u"Produto")) {}

// The measures, weights, quantity and unit value are taken as Decimal, not double, so no binary
// rounding enters between the caller and the written text.
Produto& Produto::setAltura(const soap::Decimal& altura)
{
    valor_->setDecimal(u"Altura", altura);
    return *this;
}
Produto& Produto::setCodigoGrupoProduto(const QString& codigo)
{
    valor_->setText(u"CodigoGrupoProduto", codigo);
    return *this;
}
Produto& Produto::setCodigoProduto(const QString& codigo)
{
    valor_->setText(u"CodigoProduto", codigo);
    return *this;
}
Produto& Produto::setDescricaoGrupoProduto(const QString& descricao)
{
    valor_->setText(u"DescricaoGrupoProduto", descricao);
    return *this;
}
Produto& Produto::setDescricaoProduto(const QString& descricao)
{
    valor_->setText(u"DescricaoProduto", descricao);
    return *this;
}
Produto& Produto::setLargura(const soap::Decimal& largura)
{
    valor_->setDecimal(u"Largura", largura);
    return *this;
}
Produto& Produto::setMetroCubito(const soap::Decimal& metros)
{
    // The name is looked up as spelled here; correcting the spelling would miss the element.
    valor_->setDecimal(u"MetroCubito", metros);
    return *this;
}
Produto& Produto::setPesoLiquidoUnitario(const soap::Decimal& peso)
{
    valor_->setDecimal(u"PesoLiquidoUnitario", peso);
    return *this;
}
Produto& Produto::setPesoUnitario(const soap::Decimal& peso)
{
    valor_->setDecimal(u"PesoUnitario", peso);
    return *this;
}
// Creating the list marks it as set while it holds nothing, so the writer puts out an empty
// ProdutoLotes element. Without this call the element would be missing from the request
// altogether.
Produto& Produto::setProdutoLotesVazio()
{
    valor_->newList(u"ProdutoLotes");
    return *this;
}
Produto& Produto::setQuantidade(const soap::Decimal& quantidade)
{
    valor_->setDecimal(u"Quantidade", quantidade);
    return *this;
}
Produto& Produto::setUnidadeMedida(const QString& unidade)
{
    valor_->setText(u"UnidadeMedida", unidade);
    return *this;
}
Produto& Produto::setValorUnitario(const soap::Decimal& valor)
{
    valor_->setDecimal(u"ValorUnitario", valor);
    return *this;
}

const soap::Type& Protocolos::Tipo() { return TipoDe(u"WebService.Carga", u"Protocolos"); }
Protocolos::Protocolos(soap::Value& valor) : valor_(Confere(&valor, u"WebService.Carga", u"Protocolos")) {}

Protocolos& Protocolos::setProtocoloIntegracaoCarga(qint32 protocolo)
{
    // These two names begin with a small letter, unlike the other elements in this code, and the
    // lookup needs them so.
    valor_->setInt(u"protocoloIntegracaoCarga", protocolo);
    return *this;
}
// Setting 0 and not calling this are different requests: the first writes the element with 0, the
// second leaves it out.
Protocolos& Protocolos::setProtocoloIntegracaoPedido(qint32 protocolo)
{
    valor_->setInt(u"protocoloIntegracaoPedido", protocolo);
    return *this;
}

// Takes a pointer, unlike the sending views, because an answer may bring no contract; the null is
// kept and each reader tests for it.
ProtocolosRecebidos::ProtocolosRecebidos(const soap::Value* protocolos) : valor_(Confere(protocolos, u"WebService.Carga", u"Protocolos")) {}

// A result of 0 may be a received 0, an element left out or no contract at all; only
// temProtocoloIntegracaoCarga tells the first from the others.
qint32 ProtocolosRecebidos::protocoloIntegracaoCarga() const { return valor_ ? valor_->toInt(u"protocoloIntegracaoCarga") : 0; }
qint32 ProtocolosRecebidos::protocoloIntegracaoPedido() const { return valor_ ? valor_->toInt(u"protocoloIntegracaoPedido") : 0; }
// The pointer is tested first, so a missing contract gives false without touching the value.
bool ProtocolosRecebidos::temProtocoloIntegracaoCarga() const { return valor_ && valor_->stored(u"protocoloIntegracaoCarga"); }
bool ProtocolosRecebidos::temProtocoloIntegracaoPedido() const { return valor_ && valor_->stored(u"protocoloIntegracaoPedido"); }

CargaSituacao::CargaSituacao(const soap::Value* situacao) : valor_(Confere(situacao, u"WebService.Carga", u"CargaSituacao")) {}

// Looks at the first entry alone and ignores the rest. A null or empty list gives a view over
// null, whose getters return defaults, so the caller needs no check of its own before reading.
CargaSituacao CargaSituacao::Primeira(const soap::List* situacoes)
{
    return CargaSituacao(situacoes && !situacoes->isEmpty() ? situacoes->contract(0) : nullptr);
}

// Unset, the enumeration's getter reads its first value, as an element left out of the answer.
QString CargaSituacao::SituacaoCarga() const
{
    // With no contract there is no value to ask, so the name comes from the enumeration type in
    // the catalogue. Both paths agree with ordinal 0 from SituacaoCargaOrdinal, which means the
    // name alone does not prove that a situation was received.
    return valor_ ? valor_->enumName(u"SituacaoCarga") : TipoDe(u"Embarcador.Enumeradores", u"SituacaoCarga").values.front();
}
int CargaSituacao::SituacaoCargaOrdinal() const { return valor_ ? valor_->ordinal(u"SituacaoCarga") : 0; }
bool CargaSituacao::temSituacaoCarga() const { return valor_ && valor_->stored(u"SituacaoCarga"); }
QString CargaSituacao::NumeroCarga() const { return valor_ ? valor_->text(u"NumeroCarga") : QString(); }
qint32 CargaSituacao::ProtocoloCarga() const { return valor_ ? valor_->toInt(u"ProtocoloCarga") : 0; }
QString CargaSituacao::Mensagem() const { return valor_ ? valor_->text(u"Mensagem") : QString(); }

CargaCancelamento::CargaCancelamento(const soap::Value* cancelamento)
    : valor_(Confere(cancelamento, u"WebService.Carga", u"CargaCancelamento"))
{
}

// Returned as text with no date parsing, so a missing date is an empty string and not an invalid
// date.
QString CargaCancelamento::DataCancelamento() const { return valor_ ? valor_->text(u"DataCancelamento") : QString(); }
QString CargaCancelamento::UsuarioERP() const { return valor_ ? valor_->text(u"UsuarioERP") : QString(); }
QString CargaCancelamento::MotivoCancelamento() const { return valor_ ? valor_->text(u"MotivoCancelamento") : QString(); }
// The return type is qualified because, inside the class, the method's own name hides the enum of
// the same name.
tms::SituacaoCancelamento CargaCancelamento::SituacaoCancelamento() const
{
    // The ordinal is cast directly, so 2 becomes CancelamentoRejeitado and the enum must keep the
    // catalogue's order. A missing contract gives 0, which is Cancelada: check
    // temSituacaoCancelamento before treating the load as cancelled.
    return tms::SituacaoCancelamento(valor_ ? valor_->ordinal(u"SituacaoCancelamento") : 0);
}
bool CargaCancelamento::temSituacaoCancelamento() const { return valor_ && valor_->stored(u"SituacaoCancelamento"); }
QString CargaCancelamento::MotivoRejeicaoCancelamento() const { return valor_ ? valor_->text(u"MotivoRejeicaoCancelamento") : QString(); }

} // namespace tulva::tms
