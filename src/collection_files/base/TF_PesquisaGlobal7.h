#pragma once

#include "collection_files/base/LookupDialogBase.h"
#include "platform/Sql.h"

#include <QVariant>

namespace tulva::platform {
class ClientDataset;
class Database;
class DatasetProvider;
class DataSource;
class DBGrid;
class Query;
}

namespace tulva::cob {

// Lookup dialog of the collection library ("Pesquisa "): the caller's SQL framed by
// MolduraPesquisa, listed in cdsMain (<- dspMain <- query, on DBXConnection); the word search
// rewrites the WHERE line with the typed text bound, a column title orders by that column, and a
// search that finds exactly one row accepts it. F_PesquisaGlobal7 is shared by the library.
class TF_PesquisaGlobal7 : public LookupDialogBase {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal7(QWidget* parent = nullptr);

    platform::Query* query = nullptr;
    platform::DatasetProvider* dspMain = nullptr;
    platform::ClientDataset* cdsMain = nullptr;
    platform::DataSource* dsMain = nullptr;
    platform::DBGrid* DBGrid1 = nullptr;

    // Shows the dialog modally: the value of column resultado (1-based) of the row chosen, or
    // Null when the user cancels. The caller's own parameters are bound with parametros.
    QVariant Open(const QString& sql, int resultado, const QString& colunaOrdem = {},
                  pgStyle estilo = pgStyle::pgWordSearch, int operadorPadrao = 3, int colunaPadrao = 1,
                  const platform::Params& parametros = {});

    // A title click: orders by that column.
    void DBGrid1TitleClick(const QString& campo);
    void DBGrid1DblClick() { accept(); }

protected:
    void localiza() override;
    void cdsMainAfterOpen();
    void focaGrade() override;

private:
    void reabre();
    platform::Params parametros_;
};

} // namespace tulva::cob
