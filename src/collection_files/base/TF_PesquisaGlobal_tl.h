#pragma once

#include "collection_files/base/LookupDialogBase.h"
#include "platform/Sql.h"

#include <QStringList>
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

// The lookup button's dialog. Column titles come from the SQL's double-quoted aliases (Campos).
// With rows per fetch -1 every row is read once (the SQL without its aliases, Select) and the
// search filters them in memory as the user types; otherwise the SQL is framed as in
// TF_PesquisaGlobal7 and searched and ordered on the server. A search never accepts by itself.
class TF_PesquisaGlobal_tl : public LookupDialogBase {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal_tl(QWidget* parent = nullptr);

    platform::Query* qryPesquisa = nullptr;
    platform::DatasetProvider* dsp = nullptr;
    platform::ClientDataset* cdsPesquisa = nullptr;
    platform::DataSource* dsPesquisa = nullptr;
    // The table view of the lookup: row selection, no editing.
    platform::DBGrid* cxGrid1DBTableView1 = nullptr;

    QString Select;
    QStringList Campos;

    // The database of the lookup: DBXConnection unless the caller sets one.
    void setConnection(platform::Database* banco);

    QVariant Open(const QString& sql, int resultado, const QString& colunaOrdem = {}, int linhasPorBusca = -1,
                  pgStyle estilo = pgStyle::pgWordSearch, int operadorPadrao = 3, int colunaPadrao = 1,
                  const platform::Params& parametros = {});

    // Paged mode: the grid's sorting changed to these columns (always ascending).
    void OrdenacaoAlterada(const QStringList& colunas);

    bool emMemoria() const { return linhasPorBusca_ == -1; }

protected:
    void localiza() override;
    void Word_SearchChange() override;
    void focaGrade() override;

private:
    void reabre();
    int linhasPorBusca_ = -1;
    platform::Params parametros_;
    // The in-memory filter of the last search.
    int campoFiltro_ = -1;
    QString operadorFiltro_;
    QString valorFiltro_;
    CaixaPesquisa caixaFiltro_ = CaixaPesquisa::Maiusculas;
};

} // namespace tulva::cob
