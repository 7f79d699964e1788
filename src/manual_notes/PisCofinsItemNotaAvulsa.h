#pragma once

#include <QMessageBox>
#include <QString>
#include <QVariant>

#include <optional>

namespace tulva::platform {
class Connection;
}

namespace tulva::manual_notes {

// The PIS/COFINS rule of an item's fiscal classification (the setting METODO_B): the first of
// four candidates by rule number: 1 the customer's row; 2 the nature's row for a final consumer or
// a natural person; 3 the nature's row for the others; 4 the classification's own situation of
// the customer's kind. A candidate row without a situation is told by its rule's message.
struct ParametrosPisCofins {
    QString situacao;
    double aliquotaPis = 0, aliquotaCofins = 0;
    QVariant idNaturezaReceita, idObservacao;
    int consumidor = 0; // a final consumer or natural person
    int regra = 0;
    QVariant codigoTipoTributacao;
    int deduzIcmsPis = 0, deduzIcmsCofins = 0; // the company's
};
// None when the setting is not METODO_B or there is no classification.
std::optional<ParametrosPisCofins> LeParametrosPisCofins(platform::Connection& banco, double empresa, const QVariant& natureza,
                                                         const QVariant& cliente, const QVariant& classificacao);

// What `parametros_pis_cofins_metodo_b` does with what it read: the values applied, nothing, or
// the message (its kind) that clears the item's PIS/COFINS fields and makes the product's and
// nature's next exits count as changes.
struct DecisaoPisCofins {
    enum class Acao { Aplica, Nada, Recusa } acao = Acao::Nada;
    QString mensagem;
    QMessageBox::Icon tipo = QMessageBox::Information;
    bool reabreNatureza = false; // old_cfop := "0" too
};
DecisaoPisCofins DecideParametrosPisCofins(const std::optional<ParametrosPisCofins>& p, bool temClassificacao, const QString& tipo,
                                           const QString& classificacao, const QString& cliente, const QString& natureza);

} // namespace tulva::manual_notes
