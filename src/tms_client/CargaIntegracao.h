#pragma once

// CargaIntegracao (WebService.Carga): the load the send describes, one for each NF-e of a
// romaneio, as the send fills it. Typed setters for exactly the nineteen elements the send sets:
// the parties (addressee, shipper, issuing carrier, the shipper's branch), the vehicle and its
// model, the drivers and product lines (appended in order), the operation and cargo types, the
// load and order numbers, the delivery order, distance and weights (exact decimal texts), who
// pays and who takes the freight, and whether the platform closes the load on receiving it.
//
// Each setter marks its element specified, so the request carries it also at its default (0,
// false, the first value of an enumeration); the other 250 elements stay out of the request. A
// `nova...`/`novo...` call makes the element's contract, freeing one it held, and returns the
// typed view of it. The view does not own the value, which owns everything hung below it.

#include "soap/Value.h"
#include "tms_client/Carga.h"
#include "tms_client/Partes.h"

#include <QString>

namespace tulva::tms {

// The values of TipoPagamento (Dominio.Enumeradores), by ordinal: who pays the freight.
enum class TipoPagamento { Pago, A_Pagar, Outros };

// The values of TipoTomador (Dominio.Enumeradores), by ordinal: who takes the freight service.
enum class TipoTomador { NaoInformado, Remetente, Expedidor, Recebedor, Destinatario, Intermediario, Outros };

class CargaIntegracao {
public:
    static const soap::Type& Tipo(); // of Catalogo()
    // A value of another contract (by namespace and wire name) raises platform::Error.
    explicit CargaIntegracao(soap::Value& valor);
    soap::Value& valor() const { return *valor_; }

    Pessoa novoDestinatario();
    CargaIntegracao& setDistancia(const soap::Decimal& quilometros);
    CargaIntegracao& setFecharCargaAutomaticamente(bool fechar);
    Filial novaFilial();
    ModeloVeicular novoModeloVeicular();
    Motorista novoMotorista(); // appended to Motoristas (made on the first)
    CargaIntegracao& setNumeroCarga(const QString& numero);
    CargaIntegracao& setNumeroPedidoEmbarcador(const QString& numero);
    CargaIntegracao& setOrdemEntrega(qint32 ordem);
    CargaIntegracao& setPesoBruto(const soap::Decimal& peso);
    CargaIntegracao& setPesoLiquido(const soap::Decimal& peso);
    Produto novoProduto(); // appended to Produtos (made on the first)
    Pessoa novoRemetente();
    TipoCargaEmbarcador novoTipoCargaEmbarcador();
    TipoOperacao novoTipoOperacao();
    CargaIntegracao& setTipoPagamento(tms::TipoPagamento tipo);
    CargaIntegracao& setTipoTomador(tms::TipoTomador tipo);
    Empresa novaTransportadoraEmitente(); // the Empresa of Embarcador.Pessoas
    Veiculo novoVeiculo();                // the tractor; its trailers through Veiculo::novoReboque

private:
    soap::Value* valor_;
};

} // namespace tulva::tms
