// The load the send describes: typed setters over the catalogue's CargaIntegracao.
#include "tms_client/CargaIntegracao.h"

#include "tms_client/Contrato.h"

namespace tulva::tms {

using detail::Confere;
using detail::TipoDe;

namespace {

// The next item of a list element, the list made on the first.
soap::Value& NovoItem(soap::Value& carga, QStringView elemento)
{
    // An existing list is looked up first, so later calls extend it: two novoMotorista calls leave
    // one Motoristas list holding two items, in call order.
    soap::List* l = carga.list(elemento);
    if (!l) l = &carga.newList(elemento);
    return l->appendNew();
}

} // namespace

// The lookup goes through Catalogo(), so the first use may read the whole catalogue, and a
// contract it does not declare raises platform::Error instead of giving a null type.
const soap::Type& CargaIntegracao::Tipo() { return TipoDe(u"WebService.Carga", u"CargaIntegracao"); }
// Taking a reference means Confere's null case never arises here, so valor_ is never null and the
// setters use it untested. Only the address is kept: the value must outlive this object.
CargaIntegracao::CargaIntegracao(soap::Value& valor) : valor_(Confere(&valor, u"WebService.Carga", u"CargaIntegracao")) {}

// A second call replaces the contract made by the first, so a Pessoa kept from an earlier call
// must not be used afterwards. The same holds for the other methods built on newContract.
Pessoa CargaIntegracao::novoDestinatario() { return Pessoa(valor_->newContract(u"Destinatario")); }
CargaIntegracao& CargaIntegracao::setDistancia(const soap::Decimal& quilometros)
{
    valor_->setDecimal(u"Distancia", quilometros);
    return *this;
}
CargaIntegracao& CargaIntegracao::setFecharCargaAutomaticamente(bool fechar)
{
    valor_->setBoolean(u"FecharCargaAutomaticamente", fechar);
    return *this;
}
Filial CargaIntegracao::novaFilial() { return Filial(valor_->newContract(u"Filial")); }
ModeloVeicular CargaIntegracao::novoModeloVeicular() { return ModeloVeicular(valor_->newContract(u"ModeloVeicular")); }
// Unlike the novo methods over newContract, each call here adds an item and leaves the earlier
// drivers in place.
Motorista CargaIntegracao::novoMotorista() { return Motorista(NovoItem(*valor_, u"Motoristas")); }
CargaIntegracao& CargaIntegracao::setNumeroCarga(const QString& numero)
{
    valor_->setText(u"NumeroCarga", numero);
    return *this;
}
CargaIntegracao& CargaIntegracao::setNumeroPedidoEmbarcador(const QString& numero)
{
    valor_->setText(u"NumeroPedidoEmbarcador", numero);
    return *this;
}
CargaIntegracao& CargaIntegracao::setOrdemEntrega(qint32 ordem)
{
    valor_->setInt(u"OrdemEntrega", ordem);
    return *this;
}
CargaIntegracao& CargaIntegracao::setPesoBruto(const soap::Decimal& peso)
{
    valor_->setDecimal(u"PesoBruto", peso);
    return *this;
}
CargaIntegracao& CargaIntegracao::setPesoLiquido(const soap::Decimal& peso)
{
    valor_->setDecimal(u"PesoLiquido", peso);
    return *this;
}
Produto CargaIntegracao::novoProduto() { return Produto(NovoItem(*valor_, u"Produtos")); }
Pessoa CargaIntegracao::novoRemetente() { return Pessoa(valor_->newContract(u"Remetente")); }
TipoCargaEmbarcador CargaIntegracao::novoTipoCargaEmbarcador() { return TipoCargaEmbarcador(valor_->newContract(u"TipoCargaEmbarcador")); }
TipoOperacao CargaIntegracao::novoTipoOperacao() { return TipoOperacao(valor_->newContract(u"TipoOperacao")); }
CargaIntegracao& CargaIntegracao::setTipoPagamento(tms::TipoPagamento tipo)
{
    // The enumerator's position is what gets stored, A_Pagar giving 1, so the C++ enumerators must
    // keep the order of the catalogue's values; inserting or reordering one would change what is
    // sent without a compile error.
    valor_->setOrdinal(u"TipoPagamento", int(tipo));
    return *this;
}
CargaIntegracao& CargaIntegracao::setTipoTomador(tms::TipoTomador tipo)
{
    // Stored by position as well: Remetente gives 1 and Destinatario 4.
    valor_->setOrdinal(u"TipoTomador", int(tipo));
    return *this;
}
Empresa CargaIntegracao::novaTransportadoraEmitente() { return Empresa(valor_->newContract(u"TransportadoraEmitente")); }
Veiculo CargaIntegracao::novoVeiculo() { return Veiculo(valor_->newContract(u"Veiculo")); }

} // namespace tulva::tms
