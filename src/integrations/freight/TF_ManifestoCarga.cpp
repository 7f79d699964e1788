// "Emissão de Manifesto Carga ": the cargo manifest list.
#include "integrations/freight/TF_ManifestoCarga.h"

#include "integrations/freight/ImpressaoManifesto.h"
#include "integrations/freight/RegrasFrete.h"
#include "integrations/freight/TF_ManifestoCargaDetalhe.h"

#include "frame/Rotinas.h"
#include "platform/Connection.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QItemSelectionModel>
#include <QPushButton>

namespace tulva::integrations::freight {

using namespace Qt::StringLiterals;

namespace {

// A company's manifests in the situations asked for (a blank matches none), with their bill's
// number, total and parties when the bill exists.
const char* const kSqlManifestos = R"(
SELECT m.id_manifesto_carga, m.numero_manifesto, m.data_emissao, m.situacao, m.usuario_emissao, m.usuario_cancelamento,
       m.data_cancelamento, m.motivo_cancelamento, m.usuario_reemissao, m.observacao, m.id_frete_ctrc, m.codigo_empresa,
       f.numero_ctrc, f.valor_total, rem.nome AS remetente, des.nome AS destinatario
  FROM tulva_pec.manifesto_carga m
  LEFT JOIN tulva_pec.frete_ctrc f ON f.id_frete_ctrc = m.id_frete_ctrc
  LEFT JOIN tulva_ven.entidade rem ON rem.id_entidade = f.id_entidade_remetente
  LEFT JOIN tulva_ven.entidade des ON des.id_entidade = f.id_entidade_destinatario
 WHERE m.codigo_empresa = :EMPRESA
   AND m.situacao IN (:Geradas, :Impressos, :Cancelados))";

// The observation is stored in capitals, however it was typed.
const char* const kSqlInsere = R"(
INSERT INTO tulva_pec.manifesto_carga
  (id_manifesto_carga, numero_manifesto, data_emissao, situacao, usuario_emissao, usuario_cancelamento, data_cancelamento,
   motivo_cancelamento, usuario_reemissao, observacao, id_frete_ctrc, codigo_empresa)
VALUES
  (:ID_MANIFESTO_CARGA, :NUMERO_MANIFESTO, :DATA_EMISSAO, :SITUACAO, :USUARIO_EMISSAO, :USUARIO_CANCELAMENTO,
   :DATA_CANCELAMENTO, :MOTIVO_CANCELAMENTO, :USUARIO_REEMISSAO, upper(:OBSERVACAO), :ID_FRETE_CTRC, :CODIGO_EMPRESA))";

// The row is found by :OLD_ID_MANIFESTO_CARGA while the SET list writes the key from
// :ID_MANIFESTO_CARGA, so the two are separate parameters. The observation goes through upper()
// here as on insert, which keeps an edit from bringing small letters back.
const char* const kSqlAltera = R"(
UPDATE tulva_pec.manifesto_carga
   SET id_manifesto_carga = :ID_MANIFESTO_CARGA, numero_manifesto = :NUMERO_MANIFESTO, data_emissao = :DATA_EMISSAO,
       situacao = :SITUACAO, usuario_emissao = :USUARIO_EMISSAO, usuario_cancelamento = :USUARIO_CANCELAMENTO,
       data_cancelamento = :DATA_CANCELAMENTO, motivo_cancelamento = :MOTIVO_CANCELAMENTO,
       usuario_reemissao = :USUARIO_REEMISSAO, observacao = upper(:OBSERVACAO), id_frete_ctrc = :ID_FRETE_CTRC,
       codigo_empresa = :CODIGO_EMPRESA
 WHERE id_manifesto_carga = :OLD_ID_MANIFESTO_CARGA)";

const char* const kSqlExclui = "DELETE FROM tulva_pec.manifesto_carga WHERE id_manifesto_carga = :OLD_ID_MANIFESTO_CARGA";

// Companies the user may see, with the code padded to two digits in front of the name. ORDER BY 2
// sorts on that composed text, so the padding keeps 3, shown as "(03) ", ahead of 12, shown as
// "(12) ".
const char* const kSqlEmpresa = R"(
    SELECT e.codigo_empresa, '(' || lpad(CAST(e.codigo_empresa AS varchar), 2, '0') || ') ' || e.razao_social AS descricao
      FROM tulva_fis.empresa e
     WHERE tulva.permissao_empresa(e.codigo_empresa) = 1
     ORDER BY 2)";

const QColor kGerado = Qt::blue;
const QColor kCancelado = Qt::red;

// Edita receives these as a plain int and tests for Novo and Altera; whatever is left runs the
// exclusion, so a new operation needs its own branch there.
enum Operacao { Novo, Altera, Exclui };

} // namespace

// Gives the base's grid form its statements, filter row, colours and dataset handlers. The list is
// not opened here: empresa_ is still to be set, which FormShow and NovoDoFrete each do before the
// first open.
TF_ManifestoCarga::TF_ManifestoCarga(QWidget* parent) : TF_EntryGrid2(parent)
{
    using platform::Arrange;
    setObjectName(u"F_ManifestoCarga"_s);
    setWindowTitle(u"Emissão de Manifesto Carga "_s);
    platform::FormBuilder ui(this, MainTable->database());
    // Another name for the base's own dataset, not a second one: the statements given to
    // UPD_MainTable below and the handlers set on Q_Manifesto serve the same table.
    Q_Manifesto = MainTable.data();
    Q_Manifesto->setObjectName(u"Q_Manifesto"_s);
    Q_Manifesto->setSql(QString::fromUtf8(kSqlManifestos));
    UPD_MainTable->insertSql = QString::fromUtf8(kSqlInsere);
    UPD_MainTable->modifySql = QString::fromUtf8(kSqlAltera);
    UPD_MainTable->deleteSql = QString::fromUtf8(kSqlExclui);
    Q_Empresa = ui.query("Q_Empresa", QString::fromUtf8(kSqlEmpresa));

    // The base's filter gives way to the company box and the situation checks below, which act
    // through the query's parameters.
    EscondeBotao(B_Filtro);
    Filtro1->setVisible(false);
    B_Cancelar = AdicionaBotao(u"B_Cancelar"_s, u"Cancelar"_s, {}, B_Sair);
    // Created after B_Cancelar on purpose: AtualizaEstadoBotoes takes a null B_Liberar to mean the
    // form is still being built, and once it is set the method uses both buttons.
    B_Liberar = AdicionaBotao(u"B_Liberar"_s, u"Liberar"_s, {}, B_Sair);
    ui.on(B_Cancelar, [this] { B_CancelarClick(); });
    ui.on(B_Liberar, [this] { B_LiberarClick(); });

    platform::Area corpo = platform::Area::over(Corpo, Corpo->layout(), Arrange::Column);
    platform::Area filtro = corpo.panel(u"pnlFiltro"_s, Arrange::Row);
    cbEmpresa = filtro.combo(u"cbEmpresa"_s, u"Empresa"_s);
    cbEmpresa->setMinimumWidth(320);
    platform::Area situacoes = filtro.group(u"gbSituacao"_s, u"Situação"_s, Arrange::Row);
    cbGeradas = situacoes.check(u"cbGeradas"_s, u"Geradas"_s);
    cbImpressos = situacoes.check(u"cbImpressos"_s, u"Impressos"_s);
    cbCancelados = situacoes.check(u"cbCancelados"_s, u"Cancelados"_s);
    // The first list therefore shows generated manifests alone, until another situation is
    // checked.
    cbGeradas->setChecked(true);
    filtro.stretch();
    corpo.add(Grid, {}, platform::grow());

    Grid->setReadOnly(true);
    Grid->setColumns({
        {u"NUMERO_MANIFESTO"_s, u"Manifesto"_s, 80},
        {u"NUMERO_CTRC"_s, u"Número Frete"_s, 90},
        {u"DATA_EMISSAO"_s, u"Data Emissão"_s, 90},
        {u"REMETENTE"_s, u"Remetente"_s, 240},
        {u"DESTINATARIO"_s, u"Destinatário"_s, 240},
        {u"VALOR_TOTAL"_s, u"Valor Total"_s, 95},
    });
    // A chosen row in white over the selection; otherwise generated in blue, printed in black and
    // the others in red.
    Grid->setCellStyle([this](const platform::GridRow& linha, const platform::GridColumn&, platform::CellStyle& estilo) {
        if (Grid->selectionModel()->isRowSelected(linha.index(), {})) {
            estilo.foreground = Qt::white;
            return;
        }
        const QString situacao = linha.value(u"SITUACAO"_s).toString();
        estilo.foreground = situacao == u"G" ? kGerado : situacao == u"I" ? QColor(Qt::black) : kCancelado;
    });

    // The parameters are read from the screen at each open, so closing and opening is enough to
    // apply a changed filter. With Geradas and Cancelados checked the condition becomes IN ('G', '
    // ', 'C'); with nothing checked it is three blanks and the list comes out empty.
    Q_Manifesto->beforeOpen = [this](platform::Dataset&) {
        Q_Manifesto->bind(u"EMPRESA"_s, empresa_);
        Q_Manifesto->bind(u"Geradas"_s, cbGeradas->isChecked() ? u"G"_s : u" "_s);
        Q_Manifesto->bind(u"Impressos"_s, cbImpressos->isChecked() ? u"I"_s : u" "_s);
        Q_Manifesto->bind(u"Cancelados"_s, cbCancelados->isChecked() ? u"C"_s : u" "_s);
    };
    Q_Manifesto->afterOpen = [this](platform::Dataset& d) {
        if (auto* f = d.findField(u"VALOR_TOTAL"_s)) f->displayFormat = u"#,0.00"_s;
        AtualizaEstadoBotoes();
    };
    // The permitted actions depend on the situation of the current row, so moving through the grid
    // recalculates them; after a close there is no row and they are worked out for that case.
    Q_Manifesto->afterScroll = [this](platform::Dataset&) { AtualizaEstadoBotoes(); };
    Q_Manifesto->afterClose = [this](platform::Dataset&) { AtualizaEstadoBotoes(); };
    // What a new manifest is before it is first stored: generated, of the list's company, by the
    // database user.
    Q_Manifesto->beforePost = [this](platform::Dataset& d) {
        // An edited manifest passes through untouched, keeping the situation, company and issuing
        // user it already has.
        if (d.state() != platform::DatasetState::Insert) return;
        d.field(u"SITUACAO"_s).setValue(u"G"_s);
        d.field(u"CODIGO_EMPRESA"_s).setValue(empresa_);
        d.field(u"USUARIO_EMISSAO"_s).setValue(frame::UsuarioBanco(banco()));
    };

    ui.on(Grid, &QAbstractItemView::doubleClicked, [this] {
        // The button's state carries the result of the rights and the situation. B_AlteraClick
        // itself checks just for an open, non-empty list, so this test must stay for the double
        // click to obey the same rules as the button.
        if (B_Altera->isEnabled()) B_AlteraClick();
    });
    // The activated signal answers a choice by the user, not setCurrentIndex, so AbreEmpresas and
    // DefineEmpresa can move the box without reopening the list.
    ui.on(cbEmpresa, &QComboBox::activated, [this](int) {
        empresa_ = cbEmpresa->currentData().toDouble();
        Atualizar();
    });
    for (QCheckBox* c : {cbGeradas, cbImpressos, cbCancelados})
        ui.on(c, &QCheckBox::clicked, [this] { Atualizar(); });
    PreparaImpressoraManifesto(RDprint1);
    resize(1000, 520);
}

// The handlers capture this form and the dataset belongs to the base, which is destroyed later.
// They are removed before the close because closing would otherwise call afterClose, and through
// it the button update, on a form being taken down.
TF_ManifestoCarga::~TF_ManifestoCarga()
{
    if (Q_Manifesto) {
        Q_Manifesto->beforeOpen = nullptr;
        Q_Manifesto->afterOpen = nullptr;
        Q_Manifesto->afterScroll = nullptr;
        Q_Manifesto->afterClose = nullptr;
        Q_Manifesto->beforePost = nullptr;
        Q_Manifesto->close();
    }
}

// Taken from the list's dataset, so the direct updates and lookups here run on the same connection
// as the list.
platform::Connection& TF_ManifestoCarga::banco() const { return Q_Manifesto->database()->connection(); }

// Sets the company without reopening the list. The box must already be filled: findData gives -1
// for a company that is not in it, which leaves the box with no choice while empresa_ still holds
// the company the query will use.
void TF_ManifestoCarga::DefineEmpresa(double empresa)
{
    empresa_ = empresa;
    cbEmpresa->setCurrentIndex(cbEmpresa->findData(empresa_));
}

void TF_ManifestoCarga::FormShow()
{
    // Must come before the base's FormShow, which opens the list: beforeOpen binds empresa_ at
    // that moment.
    empresa_ = frame::EmpresaAtual(banco()).toDouble();
    AbreEmpresas();
    // The rights, the base's buttons and the list.
    TF_EntryGrid2::FormShow();
    // Repeated once the base has read the rights, since NO_Update and NO_Delete enter into the
    // button states.
    AtualizaEstadoBotoes();
}

// Refills the box and selects empresa_ again. Each item carries its company code as a number,
// which is what findData compares and what the choice handler reads back.
void TF_ManifestoCarga::AbreEmpresas()
{
    Q_Empresa->close();
    Q_Empresa->open();
    cbEmpresa->clear();
    for (Q_Empresa->first(); !Q_Empresa->eof(); Q_Empresa->next())
        cbEmpresa->addItem(Q_Empresa->field(u"DESCRICAO"_s).asString(), Q_Empresa->field(u"CODIGO_EMPRESA"_s).asFloat());
    cbEmpresa->setCurrentIndex(cbEmpresa->findData(empresa_));
}

// Opens the editor for a new manifest of a given freight without showing this form. As FormShow
// does not run, its steps are done here in order: fill the companies, set the company, read the
// rights, open the list. The freight's fields are set first so that they are in place when
// B_NovoClick creates the editor on this form.
void TF_ManifestoCarga::NovoDoFrete(double empresa, const QVariant& idFrete, const QVariant& numeroCtrc)
{
    Frete = true;
    IdFreteRegistro = idFrete;
    NumeroFreteRegistro = numeroCtrc;
    AbreEmpresas();
    DefineEmpresa(empresa);
    // The list is never shown: the rights it would read on show, and its table to insert into.
    const frame::DireitosPrograma direitos = frame::LeDireitosPrograma(banco());
    NO_Insert = direitos.NO_Insert;
    NO_Update = direitos.NO_Update;
    NO_Delete = direitos.NO_Delete;
    Atualizar();
    B_NovoClick();
}

// Runs the query again with the current filters. Nothing here returns to the row that was current,
// so callers that need its key read it beforehand.
void TF_ManifestoCarga::Atualizar()
{
    Q_Manifesto->close();
    Q_Manifesto->open();
}

void TF_ManifestoCarga::AtualizaEstadoBotoes()
{
    if (!B_Liberar) return; // still being built
    // A row counts only while browsing: during an insert or edit temLinha is false, and the
    // situation passed on is an empty string instead of a field read.
    const bool temLinha = Q_Manifesto && Q_Manifesto->active() && !Q_Manifesto->isEmpty()
                          && Q_Manifesto->state() == platform::DatasetState::Browse;
    const EstadoBotoesManifesto b = EstadoDoManifesto(temLinha, temLinha ? Q_Manifesto->field(u"SITUACAO"_s).asString() : QString(),
                                                      NO_Update, NO_Delete);
    B_Altera->setEnabled(b.altera);
    Altera1->setEnabled(b.altera);
    B_Exclui->setEnabled(b.exclui);
    Exclui1->setEnabled(b.exclui);
    B_Print->setEnabled(b.imprime);
    Imprime1->setEnabled(b.imprime);
    B_Liberar->setEnabled(b.liberar);
    B_Cancelar->setEnabled(b.cancelar);
}

void TF_ManifestoCarga::B_NovoClick() { Edita(Novo); }

void TF_ManifestoCarga::B_AlteraClick()
{
    if (!Q_Manifesto->active() || Q_Manifesto->isEmpty()) return;
    Edita(Altera);
}

void TF_ManifestoCarga::B_ExcluiClick()
{
    if (!Q_Manifesto->active() || Q_Manifesto->isEmpty() || NO_Delete) return;
    Edita(Exclui);
}

void TF_ManifestoCarga::B_PrintClick() { ImprimeManifesto(); }

// Prints the current manifest and then marks it I. Only situation G is accepted, so one already
// printed has to go back through Liberar before it can be printed again.
void TF_ManifestoCarga::ImprimeManifesto()
{
    if (!Q_Manifesto->active() || Q_Manifesto->isEmpty() || Q_Manifesto->field(u"SITUACAO"_s).asString() != u"G") return;
    // Read before printing, so the update below addresses the manifest that was printed whatever
    // the dataset does meanwhile.
    const QVariant id = Q_Manifesto->field(u"ID_MANIFESTO_CARGA"_s).value();
    const QString cidade = banco().scalar(u"SELECT e.cidade FROM tulva_fis.empresa e WHERE e.codigo_empresa = :empresa"_s,
                                          {{u"empresa"_s, empresa_}}).toString();
    try {
        ImprimePaginasManifesto(RDprint1, PaginasManifesto(LinhasManifesto(banco(), Q_Manifesto->field(u"ID_FRETE_CTRC"_s).value()),
                                                           cidade, DataImpressao.isValid() ? DataImpressao : QDate::currentDate()));
    } catch (...) {
        // Nothing was printed: the manifest stays generated.
        Atualizar();
        throw;
    }
    // Reached only when printing raised no exception. With Impressos unchecked, the refresh that
    // follows takes the manifest out of the list.
    banco().execute(u"UPDATE tulva_pec.manifesto_carga SET situacao = 'I' WHERE id_manifesto_carga = :id"_s, {{u"id"_s, id}});
    Atualizar();
}

// The editor lives on the stack for this one call and Detalhe points to it meanwhile. Both exits
// clear Detalhe before the list is refreshed, so it does not outlive the editor; a failure is
// passed on after the refresh.
void TF_ManifestoCarga::Edita(int operacao)
{
    TF_ManifestoCargaDetalhe editor(this);
    Detalhe = &editor;
    try {
        if (operacao == Novo) editor.NovoRegistro(*Q_Manifesto);
        else if (operacao == Altera) editor.AlteraRegistro(*Q_Manifesto);
        else editor.ExcluiRegistro(*Q_Manifesto);
    } catch (...) {
        Detalhe = nullptr;
        Atualizar();
        throw;
    }
    Detalhe = nullptr;
    Atualizar();
}

// Runs an update on the current row. The statement must name :id, bound here, and the caller must
// have checked that the list is open and not empty. The parameters come by value, so adding the id
// leaves the caller's set alone.
void TF_ManifestoCarga::MudaSituacao(const QString& sql, platform::Params parametros)
{
    parametros.bind(u"id"_s, Q_Manifesto->field(u"ID_MANIFESTO_CARGA"_s).value());
    banco().execute(sql, parametros);
}

// The cancellation time comes from the database clock, to the second, and the user from the
// database login. The list is reread whether the question is accepted, declined or the update
// fails.
void TF_ManifestoCarga::B_CancelarClick()
{
    if (NO_Update || !Q_Manifesto->active() || Q_Manifesto->isEmpty()) return;
    try {
        if (platform::Messages::confirmacao(u"Deseja Realmente Cancelar o MANIFESTO ??"_s))
            MudaSituacao(u"UPDATE tulva_pec.manifesto_carga SET situacao = 'C', data_cancelamento = localtimestamp(0), "
                         "usuario_cancelamento = :usuario WHERE id_manifesto_carga = :id"_s,
                         {{u"usuario"_s, frame::UsuarioBanco(banco())}});
    } catch (...) {
        Atualizar();
        throw;
    }
    Atualizar();
}

// Writes the situation alone, leaving the cancellation date and user as they are on the row. Back
// at G, the manifest is accepted by ImprimeManifesto again.
void TF_ManifestoCarga::B_LiberarClick()
{
    if (NO_Update || !Q_Manifesto->active() || Q_Manifesto->isEmpty()) return;
    try {
        if (platform::Messages::confirmacao(u"Deseja Voltar o MANIFESTO para a Situação Gerada ??"_s))
            MudaSituacao(u"UPDATE tulva_pec.manifesto_carga SET situacao = 'G' WHERE id_manifesto_carga = :id"_s, {});
    } catch (...) {
        Atualizar();
        throw;
    }
    Atualizar();
}

} // namespace tulva::integrations::freight
