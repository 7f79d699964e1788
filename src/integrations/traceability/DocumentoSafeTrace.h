#pragma once

// The traceability document of an order: the plain model the builder fills (its members in the
// document's element order) and the text the service reads. The model is not a SOAP contract;
// the text is written directly in its final form.

#include <QString>

#include <optional>
#include <vector>

namespace tulva::integrations::traceability {

struct loteDesossa {
    QString inter;
};

// One animal-side entry: a carcass quarter that went into one of the order's production tables.
struct entrada {
    int codigoArquivo = 1;
    QString numeroPedido;
    QString dataAbate;
    QString loteAbate;
    QString sequencialAbateLote;
    QString sexo;
    QString idBanda;
    int qtdeDentes = 0;
    QString acabamento;
    QString pesoCarcacaQuente;
    QString dataDesossa;
    QString loteDesossa;
    QString nomeQuarto;
    QString sifFrigorifico;
    QString razaosocialFrigorifico;
    qint64 cnpjFrigorifico = 0;
    QString ufFrigorifico;
    QString municipioFrigorifico;
    QString nomePropriedade;
    QString razaoSocialPropriedade;
    qint64 cnpjPropriedade = 0;
    QString ufPropriedade;
    QString nirfPropriedade;
    QString municipioPropriedade;
    QString latitudePropriedade;
    QString longitudePropriedade;
    QString CAR;
    QString codPropriedade;
    QString nfPropriedade;
    QString GTA;
    QString sifDesossa;
};

// One box of the order, once per outgoing note.
struct caixa {
    int codigoArquivo = 2;
    QString numeroPedido;
    qint64 codigoProduto = 0;
    QString nomeProduto;
    QString pesoLiquidoProduto;
    QString idCaixa;
    QString dataDesossa;
    traceability::loteDesossa loteDesossa;
    QString sifFrigorifico;
    QString numeroNota;
    QString palete;
    qint64 cnpjDestino = 0;
};

// An unset list (std::nullopt) and an empty one are both written as an empty element.
struct pedido {
    QString tipoProteina;
    QString numeroPedido;
    QString emailRetorno;
    QString sifFrigorifico;
    QString siglaWebService;
    std::optional<std::vector<entrada>> entradas;
    std::optional<std::vector<caixa>> caixas;
};

struct romaneio {
    std::optional<std::vector<pedido>> pedidos;
};

// The document text: the line `<?xml version="1.0"?>` (no encoding stated), then, without
// indentation, for a romaneio its "pedidos" element, for a pedido its "pedido" element; the
// "Envelope", "Body" and "romaneio" wrappers are never written. Every member is an element in the
// model's order, named as the member; texts escaped ("&", "<", ">"), characters XML does not admit
// left out; whole numbers as plain digits; an empty text an empty element ("<sexo/>"); a box's
// loteDesossa as "<loteDesossa><inter>...</inter></loteDesossa>"; each list item named after its
// kind ("pedido", "entrada", "caixa").
QString GeraXMLSafeTrace(const romaneio& r);
QString GeraXMLSafeTrace(const pedido& p);

} // namespace tulva::integrations::traceability
