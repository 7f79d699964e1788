// "Motivo Devolução" and its record window: the register of sales-return reasons.
#include "receivables/devolucoes/TF_MotivoDevolucao.h"

#include "frame/Rotinas.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Query.h"

#include <QCloseEvent>
#include <QLabel>
#include <QRadioButton>

namespace tulva::receivables::devolucoes {

namespace {

// Lists the return reasons of one state, active or inactive, and has a record window edit them in
// the list's own dataset. The list holds the SQL, the defaults of a new row and the handlers; the
// record window binds its controls to the list's data source, so both work on the same row.
// Opening the table binds the chosen state, and after New or Change the list is read again. The
// Sim/Não texts are display columns derived from numeric flags: the query computes them on
// reading, and simNao renews them before a post.
QString simNao(const QVariant& flag) { return flag.toDouble() != 0 ? QStringLiteral("Sim") : QStringLiteral("Não"); }

} // namespace

TF_MotivoDevolucao::TF_MotivoDevolucao(QWidget* parent) : TF_EntryGrid2(parent)
{
    using platform::Arrange;
    setObjectName(QStringLiteral("F_MotivoDevolucao"));
    setWindowTitle(QStringLiteral("Motivo Devolução"));
    platform::FormBuilder ui(this, MainTable->database());
    // The inherited body already has a layout, so the area is laid over that one instead of a new
    // one. The radio group goes in first and the inherited grid is added below it later.
    platform::Area corpo = platform::Area::over(Corpo, Corpo->layout(), Arrange::Column);
    platform::Area grupo = corpo.group(QStringLiteral("RadioGroup1"), {}, Arrange::Row);
    rbAtivo = grupo.radio(QStringLiteral("rbAtivo"), QStringLiteral("Ativo"));
    rbInativo = grupo.radio(QStringLiteral("rbInativo"), QStringLiteral("Inativo"));
    grupo.stretch();
    rbAtivo->setChecked(true);

    MainTable->setSql(QStringLiteral(R"(
SELECT /* 5134 */ m.codigo_motivo_devolucao_venda, m.descricao, m.quebra_peso, m.confirmar_motivo,
       m.id_setor_ocorrencia_devolucao, m.ativo, m.gera_entrada_estoque, m.efetua_abatimento_titulo,
       m.codigo_baixa_devolucao, m.deduzir_cota_venda, m.gera_debito_comissao_agente,
       m.instrucao_cobranca_com_envio, m.instrucao_cobranca_sem_envio,
       CASE WHEN m.quebra_peso = 0 THEN 'Não' ELSE 'Sim' END AS descricao_quebra_peso,
       CASE WHEN m.confirmar_motivo = 0 THEN 'Não' ELSE 'Sim' END AS descricao_confirmar
  FROM tulva_ven.motivo_devolucao_venda m
 WHERE m.ativo = :ATIVO
 ORDER BY m.codigo_motivo_devolucao_venda)"));
    // Insert and update store the description, the two flags, the sector and the state. Other
    // columns of the SELECT, such as gera_entrada_estoque and codigo_baixa_devolucao, are read but
    // written by neither statement, so a change made here leaves them as they were.
    UPD_MainTable->insertSql = QStringLiteral(R"(
INSERT INTO tulva_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao, quebra_peso, confirmar_motivo,
                                              id_setor_ocorrencia_devolucao, ativo)
VALUES (:CODIGO_MOTIVO_DEVOLUCAO_VENDA, :DESCRICAO, :QUEBRA_PESO, :CONFIRMAR_MOTIVO, :ID_SETOR_OCORRENCIA_DEVOLUCAO, :ATIVO))");
    // The code is missing from the SET list on purpose of identity: it only locates the row, so a
    // saved reason keeps its code whatever else is changed.
    UPD_MainTable->modifySql = QStringLiteral(R"(
UPDATE tulva_ven.motivo_devolucao_venda
   SET descricao = :DESCRICAO, quebra_peso = :QUEBRA_PESO, confirmar_motivo = :CONFIRMAR_MOTIVO,
       id_setor_ocorrencia_devolucao = :ID_SETOR_OCORRENCIA_DEVOLUCAO, ativo = :ATIVO
 WHERE codigo_motivo_devolucao_venda = :OLD_CODIGO_MOTIVO_DEVOLUCAO_VENDA)");
    UPD_MainTable->deleteSql = QStringLiteral(
        "DELETE FROM tulva_ven.motivo_devolucao_venda WHERE codigo_motivo_devolucao_venda = :OLD_CODIGO_MOTIVO_DEVOLUCAO_VENDA");
    // The state is read from the radio button at each opening, not once at construction. A newly
    // chosen state therefore shows only after the table is closed and opened again, which
    // reabreLista does.
    MainTable->beforeOpen = [this](platform::Dataset&) { MainTable->bind(QStringLiteral("ATIVO"), rbAtivo->isChecked() ? 1 : 0); };
    MainTable->onNewRecord = [this](platform::Dataset& d) {
        // The code is given when the record starts, not when it is posted, so the row already has
        // it for the record window's label. The display texts are set beside their flags because
        // no query has computed them for a new row: QUEBRA_PESO 0 goes with "Não",
        // CONFIRMAR_MOTIVO 1 with "Sim".
        d.field(QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO_VENDA"))
            .setValue(frame::ProximoSequencial(*MainTable->database()->currentConnection(),
                                               QStringLiteral("Tulva_Ven.Sq_Motivo_Devolucao_Venda")));
        d.field(QStringLiteral("QUEBRA_PESO")).setValue(0);
        d.field(QStringLiteral("DESCRICAO_QUEBRA_PESO")).setValue(QStringLiteral("Não"));
        d.field(QStringLiteral("CONFIRMAR_MOTIVO")).setValue(1);
        d.field(QStringLiteral("DESCRICAO_CONFIRMAR")).setValue(QStringLiteral("Sim"));
        d.field(QStringLiteral("ATIVO")).setValue(1);
    };
    MainTable->beforePost = [](platform::Dataset& d) {
        // The check boxes change only the numeric flags. Without this step the grid would go on
        // showing the old text after a post, for example "Não" beside a QUEBRA_PESO just set to 1.
        d.field(QStringLiteral("DESCRICAO_QUEBRA_PESO")).setValue(simNao(d.field(QStringLiteral("QUEBRA_PESO")).value()));
        d.field(QStringLiteral("DESCRICAO_CONFIRMAR")).setValue(simNao(d.field(QStringLiteral("CONFIRMAR_MOTIVO")).value()));
    };

    corpo.add(Grid, {}, platform::grow());
    Grid->setReadOnly(true);
    Grid->setColumns({
        {QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO_VENDA"), QStringLiteral("Código"), 70},
        {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 320},
        {QStringLiteral("DESCRICAO_QUEBRA_PESO"), QStringLiteral("Quebra de Peso"), 110, Qt::AlignCenter},
        {QStringLiteral("DESCRICAO_CONFIRMAR"), QStringLiteral("Confirmar Motivo"), 120, Qt::AlignCenter},
    });
    ui.on(Grid, &QAbstractItemView::doubleClicked, [this] { B_AlteraClick(); });
    // clicked fires for the button the user presses and not for the one that loses its mark, so a
    // change of state reads the list once. toggled would fire for both buttons.
    ui.on(rbAtivo, &QRadioButton::clicked, [this] { RadioGroup1Click(); });
    ui.on(rbInativo, &QRadioButton::clicked, [this] { RadioGroup1Click(); });
    // The record window is the list's; a failure to make it leaves the list without one.
    try {
        // Made last, because its constructor uses this list's table, database and data source.
        // When it fails, detalhe_ stays null, and the New, Change and Delete handlers test for
        // that and do nothing.
        detalhe_ = std::make_unique<TF_MotivoDevolucaoDetalhe>(this);
    } catch (const std::exception&) {
    }
    resize(720, 480);
}

TF_MotivoDevolucao::~TF_MotivoDevolucao()
{
    // The record window goes first, while the data source its controls are bound to still exists.
    // The handlers are then cleared because those of the opening and of the new record capture
    // this object, and the inherited table must not call them once this part of it is gone.
    detalhe_.reset();
    MainTable->beforeOpen = nullptr;
    MainTable->onNewRecord = nullptr;
    MainTable->beforePost = nullptr;
}

void TF_MotivoDevolucao::FormShow()
{
    TF_EntryGrid2::FormShow();
    reabreLista();
}

void TF_MotivoDevolucao::reabreLista()
{
    MainTable->close();
    MainTable->open();
}

void TF_MotivoDevolucao::RadioGroup1Click()
{
    reabreLista();
    Grid->setFocus();
}

void TF_MotivoDevolucao::B_NovoClick()
{
    if (!detalhe_) return;
    detalhe_->NovoRegistro(*MainTable);
    // Reading again also applies the state filter to what was just saved: a reason stored as
    // inactive while "Ativo" is chosen drops out of the list here.
    RadioGroup1Click(); // the list as stored, of the state chosen
}

void TF_MotivoDevolucao::B_AlteraClick()
{
    // A double click on the grid comes through here too, so the empty-list test also covers a
    // click where there is no row to change.
    if (!detalhe_ || MainTable->isEmpty()) return;
    detalhe_->AlteraRegistro(*MainTable);
    RadioGroup1Click();
}

void TF_MotivoDevolucao::B_ExcluiClick()
{
    if (detalhe_ && !MainTable->isEmpty()) detalhe_->ExcluiRegistro(*MainTable);
}

TF_MotivoDevolucaoDetalhe::TF_MotivoDevolucaoDetalhe(TF_MotivoDevolucao* lista) : TF_DetailGrid2(lista), lista_(lista)
{
    using platform::Arrange, platform::at;
    setObjectName(QStringLiteral("F_MotivoDevolucaoDetalhe"));
    setWindowTitle(QStringLiteral("Motivo Devolução Detalhe"));
    platform::FormBuilder ui(this, lista->MainTable->database());
    platform::DataSource* fonte = lista->DS_MainTable;
    platform::Area corpo = ui.area(Corpo, Arrange::Grid);
    lblCodigo = corpo.display(QStringLiteral("lblCodigo"), QStringLiteral("Código"), at(0, 1));
    edtDescricao = corpo.edit(QStringLiteral("edtDescricao"), {fonte, QStringLiteral("DESCRICAO")}, QStringLiteral("Descrição"),
                              at(1, 1));
    chkQuebraPeso = corpo.checkBox(QStringLiteral("chkQuebraPeso"), {fonte, QStringLiteral("QUEBRA_PESO")},
                                   QStringLiteral("Quebra de Peso"), at(2, 1));
    chkConfirmarMotivo = corpo.checkBox(QStringLiteral("chkConfirmarMotivo"), {fonte, QStringLiteral("CONFIRMAR_MOTIVO")},
                                        QStringLiteral("Confirmar Motivo na Recepção Física"), at(3, 1));
    chkAtivo = corpo.checkBox(QStringLiteral("chkAtivo"), {fonte, QStringLiteral("ATIVO")}, QStringLiteral("Ativo"), at(4, 1));
    qrySetorOcorrenciaDevolucao = ui.query(QStringLiteral("qrySetorOcorrenciaDevolucao"), QStringLiteral(R"(
SELECT id_setor_ocorrencia_devolucao, descricao FROM tulva_ven.setor_ocorrencia_devolucao ORDER BY descricao)"));
    cbSetorOcorrencia = corpo.make<platform::DBLookupComboBox>(QStringLiteral("cbSetorOcorrencia"),
                                                               QStringLiteral("Setor Ocorrência"), at(5, 1));
    cbSetorOcorrencia->keyField = QStringLiteral("ID_SETOR_OCORRENCIA_DEVOLUCAO");
    cbSetorOcorrencia->listField = QStringLiteral("DESCRICAO");
    cbSetorOcorrencia->setListSource(ui.source(QStringLiteral("dsSetorOcorrenciaDevolucao"), qrySetorOcorrenciaDevolucao));
    cbSetorOcorrencia->setDataSource(fonte);
    cbSetorOcorrencia->setDataField(QStringLiteral("ID_SETOR_OCORRENCIA_DEVOLUCAO"));
    corpo.stretchColumn(1);
    // The flags are stored as the numbers 1 and 0, the values that the list's filter on ATIVO,
    // simNao and the lock in FormShow compare with.
    for (platform::DBCheckBox* c : {chkQuebraPeso, chkConfirmarMotivo, chkAtivo}) {
        c->valueChecked = 1;
        c->valueUnchecked = 0;
    }
    FirstTabField = edtDescricao;
    resize(520, 260);
}

void TF_MotivoDevolucaoDetalhe::FormShow()
{
    platform::Query& motivo = *MainTable;
    lblCodigo->setText(motivo.field(QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO_VENDA")).asString());
    // A weight-shrink reason stays one once saved.
    const bool travado = motivo.state() == platform::DatasetState::Edit
        && motivo.field(QStringLiteral("QUEBRA_PESO")).value().toDouble() == 1;
    // The lock needs both conditions. A row being edited with QUEBRA_PESO 1 has the box disabled;
    // a new row leaves it free, even when ticked, until it is saved. It is set again at every
    // showing because the one window serves all the records.
    chkQuebraPeso->setEnabled(!travado);
    // Closing before opening makes the sector list come fresh from the database at each showing,
    // with sectors added since the last one.
    qrySetorOcorrenciaDevolucao->close();
    qrySetorOcorrenciaDevolucao->open();
}

void TF_MotivoDevolucaoDetalhe::closeEvent(QCloseEvent* event)
{
    TF_DetailGrid2::closeEvent(event);
    // The inherited handler may refuse the close. The window then stays up and its sector combo
    // still needs the query, so the query is closed only after an accepted close.
    if (!event->isAccepted()) return;
    qrySetorOcorrenciaDevolucao->close();
}

} // namespace tulva::receivables::devolucoes
