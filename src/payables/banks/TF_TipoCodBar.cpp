// "Tipo de CodBar": a bank's barcode type and the fields of its layout.
#include "payables/banks/TF_TipoCodBar.h"

#include "frame/Rotinas.h"
#include "payables/banks/RegrasTipoCodBar.h"
#include "payables/banks/TF_Banco_Detalhe.h"
#include "payables/banks/TF_Config_Boleto.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace tulva::payables::banks {

// Edits one barcode type of the bank window and keeps the list of its fields. The constructor
// binds the header controls to the bank window's data source, builds its own cached query for the
// fields and hangs two handlers on the bank window's type query, one for new rows and one before a
// post. Showing the form reloads the fields by the key of the current type. The three field
// buttons and a double click share one method, which stores a type still being edited before it
// opens the field dialog, then reloads the list.
TF_TipoCodBar::TF_TipoCodBar(TF_Banco_Detalhe* detalhe) : TF_DetailGrid2(detalhe), detalhe_(detalhe)
{
    using platform::Arrange, platform::at;
    setObjectName(u"F_TipoCodBar"_s);
    setWindowTitle(u"Tipo de CodBar"_s);
    platform::Database* database = detalhe->Q_TipoCodBar->database();
    platform::FormBuilder ui(this, database);
    platform::DataSource* fonte = detalhe->DS_TipoCodBar;
    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    platform::Area cabecalho = corpo.panel(u"Panel1"_s, Arrange::Grid);
    edtCodigo = cabecalho.edit(u"edtCodigo"_s, {fonte, u"ID_TIPO_CODBAR"_s}, u"Código"_s, at(0, 1));
    // The code is filled from a sequence when the row is inserted, so it is shown but can neither
    // be typed nor reached by the keyboard.
    edtCodigo->setReadOnly(true);
    edtCodigo->setFocusPolicy(Qt::NoFocus);
    edtDescricao = cabecalho.edit(u"edtDescricao"_s, {fonte, u"DESCRICAO"_s}, u"Descrição"_s, at(1, 1, 1, 2));
    chkPadrao = cabecalho.checkBox(u"chkPadrao"_s, {fonte, u"CODIGO_BARRA_PADRAO"_s}, u"Padrão"_s, at(2, 1));
    // The same 1 and 0 that the insert handler writes and the check before the post compares with.
    chkPadrao->valueChecked = 1;
    chkPadrao->valueUnchecked = 0;
    cabecalho.stretchColumn(2);

    // The fields of the type, barcode ones first, each kind in its order.
    Q_Config_Boleto = ui.query(u"Q_Config_Boleto"_s, uR"(
SELECT /* PRG# 3467 */ c.sequencial_config_boleto, c.id_tipo_codbar, c.codigo_banco, c.tipo, c.ordem, c.nome_campo,
       c.descricao, c.posicao, c.tamanho, c.descricao_tipo
  FROM tulva_fin.v_config_boleto c
 WHERE c.id_tipo_codbar = :ID_TIPO_CODBAR
 ORDER BY c.tipo, c.ordem, c.sequencial_config_boleto)"_s);
    // Rows are read from a view and written to the table beneath it through the three statements
    // below, so DESCRICAO_TIPO, which only the view gives, appears in none of them.
    Q_Config_Boleto->setCachedUpdates(true);
    Upd_Config_Boleto = new platform::UpdateSql(this);
    Upd_Config_Boleto->setObjectName(u"Upd_Config_Boleto"_s);
    Upd_Config_Boleto->insertSql = uR"(
INSERT INTO tulva_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, tipo, ordem, nome_campo,
                                     descricao, posicao, tamanho)
VALUES (:SEQUENCIAL_CONFIG_BOLETO, :ID_TIPO_CODBAR, :CODIGO_BANCO, :TIPO, :ORDEM, :NOME_CAMPO, :DESCRICAO, :POSICAO,
        :TAMANHO))"_s;
    // The type and the bank are left out of the SET, so a changed field stays with the type it was
    // created for.
    Upd_Config_Boleto->modifySql = uR"(
UPDATE tulva_fin.config_boleto
   SET tipo = :TIPO, ordem = :ORDEM, nome_campo = :NOME_CAMPO, descricao = :DESCRICAO, posicao = :POSICAO,
       tamanho = :TAMANHO
 WHERE sequencial_config_boleto = :OLD_SEQUENCIAL_CONFIG_BOLETO)"_s;
    Upd_Config_Boleto->deleteSql = uR"(
DELETE FROM tulva_fin.config_boleto WHERE sequencial_config_boleto = :OLD_SEQUENCIAL_CONFIG_BOLETO)"_s;
    Q_Config_Boleto->setUpdateObject(Upd_Config_Boleto);
    DS_Config_Boleto = ui.source(u"DS_Config_Boleto"_s, Q_Config_Boleto);
    grdConfig = corpo.grid(u"grdConfig"_s, DS_Config_Boleto,
                           {{u"DESCRICAO_TIPO"_s, u"Tipo"_s, 110},
                            {u"ORDEM"_s, u"Ordem"_s, 50},
                            {u"NOME_CAMPO"_s, u"Campo"_s, 170},
                            {u"DESCRICAO"_s, u"Descrição Campo"_s, 200},
                            {u"POSICAO"_s, u"Posição"_s, 60},
                            {u"TAMANHO"_s, u"Tamanho"_s, 60}},
                           platform::grow());
    grdConfig->setReadOnly(true);
    platform::Area botoes = corpo.nested(Arrange::Row);
    B_Adiciona = botoes.button(u"B_Adiciona"_s, u"Adiciona"_s);
    B_Modifica = botoes.button(u"B_Modifica"_s, u"Modifica"_s);
    B_Exclui = botoes.button(u"B_Exclui"_s, u"Exclui"_s);
    botoes.stretch();
    // The button is captured by value: the loop variable no longer exists when the click comes.
    for (QPushButton* b : {B_Adiciona, B_Modifica, B_Exclui}) ui.on(b, [this, b] { ChamaCadastroConfigBoleto(b); });
    ui.on(grdConfig, &QAbstractItemView::doubleClicked, [this] { ChamaCadastroConfigBoleto(B_Modifica); });

    // A new type of the bank; the save refuses a second default of the bank.
    platform::Query& tipos = *detalhe->Q_TipoCodBar;
    // The key is taken at insert and not at save, so it is there to be shown at once. A new type
    // starts with 0 as default, which the check before the post lets through without a query.
    tipos.afterInsert = [this](platform::Dataset& t) {
        platform::Connection& banco = detalhe_->Q_TipoCodBar->database()->connection();
        t.field(u"ID_TIPO_CODBAR"_s).setValue(frame::ProximoSequencial(banco, u"TULVA_FIN.SQ_TIPO_CODBAR"_s));
        t.field(u"CODIGO_BANCO"_s).setValue(detalhe_->MainTable->field(u"CODIGO_BANCO"_s).value());
        t.field(u"CODIGO_BARRA_PADRAO"_s).setValue(0);
    };
    // Only a row marked 1 is looked up; a null reads as 0 and passes. The throw comes after the
    // message and stops the post, so the row is not written.
    tipos.beforePost = [this](platform::Dataset& t) {
        if (t.field(u"CODIGO_BARRA_PADRAO"_s).value().toInt() != 1) return;
        if (ExisteCodBarPadrao(detalhe_->Q_TipoCodBar->database()->connection(), t.field(u"CODIGO_BANCO"_s).value(),
                               t.field(u"ID_TIPO_CODBAR"_s).value())) {
            platform::Messages::informacao(kPadraoDuplicado);
            throw platform::Abort();
        }
    };
    FirstTabField = edtDescricao;
    config_ = std::make_unique<TF_Config_Boleto>(this);
    resize(720, 420);
}

// Defined here because the unique_ptr must see the whole TF_Config_Boleto to delete it, and the
// header only declares its name.
TF_TipoCodBar::~TF_TipoCodBar() = default;

void TF_TipoCodBar::FormShow()
{
    reabreCampos();
    edtDescricao->setFocus();
}

// The key is bound between close and open so that the list is read again for the current type; a
// key with no stored fields gives an empty list.
void TF_TipoCodBar::reabreCampos()
{
    Q_Config_Boleto->close();
    Q_Config_Boleto->bind(u"ID_TIPO_CODBAR"_s, MainTable->field(u"ID_TIPO_CODBAR"_s).value());
    Q_Config_Boleto->open();
}

// The check before the post and the write are separate steps, so a second default can still be
// refused by the database. Only that error becomes the message; another one goes on unchanged.
void TF_TipoCodBar::Grava()
{
    try {
        TF_DetailGrid2::Grava();
    } catch (const std::exception& e) {
        // Another session stored a default of the bank since the check: the same refusal.
        if (!RecusaPadraoDuplicado(e)) throw;
        platform::Messages::informacao(kPadraoDuplicado);
        throw platform::Abort();
    }
}

void TF_TipoCodBar::ChamaCadastroConfigBoleto(QPushButton* botao)
{
    platform::Query& tipo = *MainTable;
    platform::Query& campos = *Q_Config_Boleto;
    if (botao == B_Exclui) {
        if (campos.isEmpty()) return;
        config_->ExcluiRegistro(campos);
        // Removing a field also puts a type that was only being browsed into editing; one already
        // in Insert or Edit keeps its state.
        if (tipo.state() == platform::DatasetState::Browse) tipo.edit();
        return;
    }
    if (botao == B_Modifica && campos.isEmpty()) return;
    // The field rows carry the type's key, so a pending type is stored first. If Grava throws, the
    // dialog does not open. After a good save the type goes back to editing, so the next click
    // saves it again.
    if (tipo.state() == platform::DatasetState::Insert || tipo.state() == platform::DatasetState::Edit) {
        Grava();
        tipo.edit();
    } else if (tipo.state() == platform::DatasetState::Browse) {
        tipo.edit();
    }
    // Taken before the dialog, since the reload loses the position. With field 12 current, adding
    // field 15 brings the list back on 12, not on 15.
    const QVariant atual = campos.isEmpty() ? QVariant() : campos.field(u"SEQUENCIAL_CONFIG_BOLETO"_s).value();
    if (botao == B_Adiciona) config_->NovoRegistro(campos);
    else config_->AlteraRegistro(campos);
    reabreCampos();
    if (!atual.isNull()) campos.locate(u"SEQUENCIAL_CONFIG_BOLETO"_s, atual); // not found: the first row
}

} // namespace tulva::payables::banks
