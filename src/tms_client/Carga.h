#pragma once

// The load's vehicle, driver, classifications and product lines as the load send fills them, the protocol pair
// the platform names a load and its order by, and the load situation and cancellation details
// the console reads: typed accessors over values of the catalogue's contracts, for exactly the
// elements the console sets or reads.
//
// A setter marks its element specified, so the request carries it also at its default (0,
// false, the first value of an enumeration); an element no setter touched stays out of the
// request. A setter view does not own the value it fills, and lives as long as the value. An
// enumeration is set by its ordinal, the position in the platform's list of values, as the
// console's codes give it; an ordinal the list lacks raises platform::Error.
//
// A reading view takes the contract of an answer (null: absent or nil) and reads an element the
// answer left out as its default: empty text, 0, the enumeration's first value, with its flag
// saying it was not there.

#include "soap/Value.h"

#include <QString>

namespace tulva::tms {

// The values of TipoVeiculo (Embarcador.Enumeradores), by ordinal.
enum class TipoVeiculo { Tracao, Reboque };

// ModeloVeicular (Embarcador.Carga): a vehicle model of the platform, by code and description.
class ModeloVeicular {
public:
    static const soap::Type& Tipo(); // of Catalogo()
    // A value of another contract (by namespace and wire name) raises platform::Error.
    explicit ModeloVeicular(soap::Value& valor);
    soap::Value& valor() const { return *valor_; }

    ModeloVeicular& setCodigoIntegracao(const QString& codigo);
    ModeloVeicular& setDescricao(const QString& descricao);
    ModeloVeicular& setTipoModeloVeicular(int ordinal); // TipoModeloVeicularCarga

private:
    soap::Value* valor_;
};

// Veiculo (Embarcador.Frota): a load's tractor or one of its trailers. The trailers are
// Veiculo of the same contract in the tractor's Reboques, in the order they are added, each held
// by that tractor alone.
class Veiculo {
public:
    static const soap::Type& Tipo();
    explicit Veiculo(soap::Value& valor);
    soap::Value& valor() const { return *valor_; }

    Veiculo& setAtivo(bool ativo);
    Veiculo& setCapacidadeKG(qint32 capacidade);
    ModeloVeicular novoModeloVeicular(); // a new ModeloVeicular in ModeloVeicular, replacing one it held
    Veiculo& setPlaca(const QString& placa);
    Veiculo& setRNTC(const QString& rntrc);
    Veiculo novoReboque(); // a new trailer appended to Reboques (made on the first)
    Veiculo& setRenavam(const QString& renavam);
    Veiculo& setTipoCarroceria(int ordinal);
    Veiculo& setTipoPropriedadeVeiculo(int ordinal);
    Veiculo& setTipoRodado(int ordinal);
    Veiculo& setTipoVeiculo(TipoVeiculo tipo);
    Veiculo& setUF(const QString& uf);

private:
    soap::Value* valor_;
};

// Motorista (Embarcador.Carga): the load's driver, known to the platform by CPF alone.
class Motorista {
public:
    static const soap::Type& Tipo();
    explicit Motorista(soap::Value& valor);
    soap::Value& valor() const { return *valor_; }

    Motorista& setCPF(const QString& cpf);

private:
    soap::Value* valor_;
};

// TipoOperacao (Embarcador.Carga): the load's operation type, by code and description.
class TipoOperacao {
public:
    static const soap::Type& Tipo();
    explicit TipoOperacao(soap::Value& valor);
    soap::Value& valor() const { return *valor_; }

    TipoOperacao& setCodigoIntegracao(const QString& codigo);
    TipoOperacao& setDescricao(const QString& descricao);

private:
    soap::Value* valor_;
};

// TipoCargaEmbarcador (Embarcador.Carga): the shipper's cargo type, by code and description.
class TipoCargaEmbarcador {
public:
    static const soap::Type& Tipo();
    explicit TipoCargaEmbarcador(soap::Value& valor);
    soap::Value& valor() const { return *valor_; }

    TipoCargaEmbarcador& setCodigoIntegracao(const QString& codigo);
    TipoCargaEmbarcador& setDescricao(const QString& descricao);

private:
    soap::Value* valor_;
};

// Produto (Embarcador.Pedido): a product line of the load, one for each item of its NF-e, as the
// send fills it: codes and descriptions of the product and its group, the unit, the measures,
// weights, quantity and unit value as the exact decimal texts given, and ProdutoLotes set to a
// list without batches (written as an empty element). The send gives Altura, Largura and
// MetroCubito as zero; each is written whatever its value.
class Produto {
public:
    static const soap::Type& Tipo();
    explicit Produto(soap::Value& valor);
    soap::Value& valor() const { return *valor_; }

    Produto& setAltura(const soap::Decimal& altura);
    Produto& setCodigoGrupoProduto(const QString& codigo);
    Produto& setCodigoProduto(const QString& codigo);
    Produto& setDescricaoGrupoProduto(const QString& descricao);
    Produto& setDescricaoProduto(const QString& descricao);
    Produto& setLargura(const soap::Decimal& largura);
    Produto& setMetroCubito(const soap::Decimal& metros); // the platform's spelling
    Produto& setPesoLiquidoUnitario(const soap::Decimal& peso);
    Produto& setPesoUnitario(const soap::Decimal& peso);
    Produto& setProdutoLotesVazio(); // ProdutoLotes set, holding no Lote
    Produto& setQuantidade(const soap::Decimal& quantidade);
    Produto& setUnidadeMedida(const QString& unidade);
    Produto& setValorUnitario(const soap::Decimal& valor);

private:
    soap::Value* valor_;
};

// Protocolos (WebService.Carga) to send: the load's protocol alone (BuscarSituacaoCarga) or with
// its order's (IntegrarNotasFiscais). Only what is set is written: a Protocolos naming the load
// alone carries that one element; an order's protocol set to 0 is written all the same.
class Protocolos {
public:
    static const soap::Type& Tipo();
    explicit Protocolos(soap::Value& valor);
    soap::Value& valor() const { return *valor_; }

    Protocolos& setProtocoloIntegracaoCarga(qint32 protocolo);
    Protocolos& setProtocoloIntegracaoPedido(qint32 protocolo);

private:
    soap::Value* valor_;
};

// Protocolos (WebService.Carga) received: the Objeto of AdicionarCarga's answer. A protocol the
// answer left out reads 0, its flag false.
class ProtocolosRecebidos {
public:
    explicit ProtocolosRecebidos(const soap::Value* protocolos); // another contract raises Error
    qint32 protocoloIntegracaoCarga() const;
    qint32 protocoloIntegracaoPedido() const;
    bool temProtocoloIntegracaoCarga() const;
    bool temProtocoloIntegracaoPedido() const;

private:
    const soap::Value* valor_;
};

// CargaSituacao (WebService.Carga): an entry of BuscarSituacaoCarga's answer; the console reads
// the SituacaoCarga of the first and stores its value name.
class CargaSituacao {
public:
    explicit CargaSituacao(const soap::Value* situacao); // another contract raises Error
    // The first entry of the answer's list (null or empty: an entry with nothing in it).
    static CargaSituacao Primeira(const soap::List* situacoes);

    QString SituacaoCarga() const;    // the value name; "NaLogistica" when left out
    int SituacaoCargaOrdinal() const; // its position; 0 when left out
    bool temSituacaoCarga() const;
    QString NumeroCarga() const;
    qint32 ProtocoloCarga() const;
    QString Mensagem() const;

private:
    const soap::Value* valor_;
};

// The values of RetornoSolicitacaoCancelamento (Embarcador.Enumeradores), by ordinal: the
// console maps these positions to its own status letters.
enum class SituacaoCancelamento { Cancelada, EmCancelamento, CancelamentoRejeitado, AguardandoAprovacao };

// CargaCancelamento (WebService.Carga): the Objeto of ConsultarDetalhesCancelamentoDaCarga's
// answer. Its date is the platform's text, which the console converts itself.
class CargaCancelamento {
public:
    explicit CargaCancelamento(const soap::Value* cancelamento); // another contract raises Error

    QString DataCancelamento() const;
    QString UsuarioERP() const;
    QString MotivoCancelamento() const;
    tms::SituacaoCancelamento SituacaoCancelamento() const; // Cancelada when left out
    bool temSituacaoCancelamento() const;
    QString MotivoRejeicaoCancelamento() const;

private:
    const soap::Value* valor_;
};

} // namespace tulva::tms
