#pragma once

#include "platform/FormBuilder.h"

#include <QString>
#include <QVariant>

namespace tulva::platform {
class Connection;
class DBGrid;
class DataSource;
class Query;
} // namespace tulva::platform

namespace tulva::receivables {

// The conversions a title takes part in, as origin or as destination (parameter
// :p_sequencial_titulo_origem), in the order of their keys.
QString SqlConversao();
// The origin items, with their titles, of every conversion listed under selection key 50.
QString SqlOrigemConversao();
// The destination items of one conversion (:sequencial_conversao) with their titles.
QString SqlDestinoConversao();

// The tab "Conversão": the origin titles of every conversion of the title, and the destination
// titles of the last one listed, each grid with the sum of "Valor" in its footer.
class AbaConversao {
public:
    AbaConversao(const platform::FormBuilder& ui, platform::Area pagina);

    // On activation: the title's conversions reopened, selection key 50 rewritten with them (one
    // statement), the origins reopened, and the destinations of the last conversion listed.
    void Ativa(platform::Connection& banco, const QVariant& chave);

    platform::Query* Q_Conversao = nullptr;
    platform::Query* Q_Origem = nullptr;
    platform::Query* Q_Destino = nullptr;
    platform::DataSource* DS_Origem = nullptr;
    platform::DataSource* DS_Destino = nullptr;
    platform::DBGrid* GridOrigem = nullptr;
    platform::DBGrid* GridDestino = nullptr;
};

} // namespace tulva::receivables
