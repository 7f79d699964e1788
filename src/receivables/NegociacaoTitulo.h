#pragma once

#include "platform/FormBuilder.h"

#include <QString>
#include <QVariant>

class QCheckBox;
class QRadioButton;

namespace tulva::platform {
class DataSource;
class Query;
} // namespace tulva::platform

namespace tulva::receivables {

// The borderô (negotiation batch) of a title, parameters :sequencial (its SEQUENCIAL_BORDERO)
// and :sequencial_titulo_receber: one row with the title's current wallet, the bank, account and
// financial product, the factoring firm, and the batch's amounts (0 when empty).
QString SqlBordero();

// Which counterpart option a borderô marks: a bank, else a factoring firm; a borderô to an
// associated company marks neither.
enum class OpcaoBordero { Nenhuma, Banco, Factoring };
OpcaoBordero OpcaoDoBordero(const QVariant& empresaColigada, const QVariant& banco, const QVariant& factoring);

// The tab "Negociação": the borderô's number, date, wallet and count of titles; the factoring
// group; the title's "returned to the collection wallet" flag; the bank group. All display only.
class AbaNegociacao {
public:
    AbaNegociacao(const platform::FormBuilder& ui, platform::Area pagina);

    // Reopens the borderô (show step 9); true when the title has one (the tab shows only then).
    // The flag shows this title's at once, so it never shows the title shown before.
    bool Carrega(const QVariant& bordero, const QVariant& chave, const QVariant& retornadoCarteira);
    // On activation: the flag shows the title's RETORNADO_CARTEIRA_COBRANCA.
    void Ativa(const QVariant& retornadoCarteira);

    platform::Query* Q_Bordero = nullptr;
    platform::DataSource* DS_Bordero = nullptr;
    QRadioButton* rbBanco = nullptr;
    QRadioButton* rbFactoring = nullptr;
    QCheckBox* cbRetornadoCarteira = nullptr;
};

} // namespace tulva::receivables
