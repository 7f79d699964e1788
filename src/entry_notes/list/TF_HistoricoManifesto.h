#pragma once

#include "frame/TF_DetailGrid5.h"

#include <QPointer>

namespace tulva::platform {
class Database;
class DataSource;
class DBGrid;
class DBMemo;
class Query;
} // namespace tulva::platform

namespace tulva::entry_notes::list {

// "Histórico de Manifestação do Destinatário" (on TF_DetailGrid5, global F_HistoricoManifesto):
// the manifest events of one key, newest first, and the tax authority's answer of the current
// one below them. "Novo" hidden; "&Sincronizar" (the save button) reads the key's history again
// and shows only when the opener asks for it. Made by the console for one look and freed after.
class TF_HistoricoManifesto : public frame::TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_HistoricoManifesto(platform::Database& banco, QWidget* parent = nullptr);

    QString chave;
    QString sEspecie;
    QString empresa;

    platform::Query* Q_Historico = nullptr;
    platform::DataSource* DS_Historico = nullptr;
    platform::DBGrid* view_Historico = nullptr;
    platform::DBMemo* memoRetorno = nullptr;

    // The history of `chave` (Q_Historico closed and opened, the key bound).
    void AbreHistorico();
    // Whether "&Sincronizar" shows (hidden when made).
    void MostraSincronizar(bool mostra);
    // "&Sincronizar": the same key read again.
    void B_GravaClick() override;
};

extern QPointer<TF_HistoricoManifesto> F_HistoricoManifesto;

} // namespace tulva::entry_notes::list
