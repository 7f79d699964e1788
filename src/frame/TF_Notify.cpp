// The notification window: recipients, attachments, and one notification queued per recipient.
#include "frame/TF_Notify.h"

#include "frame/Rotinas.h"
#include "platform/Connection.h"
#include "platform/DatabaseError.h"
#include "platform/Messages.h"
#include "platform/Uncaught.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tulva::frame {

namespace {

// These are the column indexes of grdDestinatarios, in the order of the titles the constructor
// passes to tabela; moving one means moving its title too.
enum ColunaDestinatario { Enviar, Nome, Email };

QTableWidget* tabela(QWidget* pai, const QString& nome, const QStringList& titulos)
{
    auto* t = new QTableWidget(0, int(titulos.size()), pai);
    t->setObjectName(nome);
    t->setHorizontalHeaderLabels(titulos);
    t->verticalHeader()->hide();
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

// Chooses the address type that gerenciarNotificacoes looks up for each recipient. The process
// arrives as a variant and is compared as a number, so the text "2" also gives "CP"; a text that
// isn't a number converts to 0 and falls to "PE".
QString tipoEmail(const QVariant& processo)
{
    if (processo.isNull() || !processo.isValid()) return QStringLiteral("PE");
    const double p = processo.toDouble();
    return p == 1 ? QStringLiteral("FI") : p == 2 ? QStringLiteral("CP") : QStringLiteral("PE");
}

} // namespace

TF_Notify::TF_Notify(QWidget* parent, platform::Connection* banco) : TF_Single_Form(parent), banco_(banco)
{
    setObjectName(QStringLiteral("F_Notify"));
    setWindowTitle(QStringLiteral("Notificação"));
    // Passing B_Sair puts the button to the left of the exit button rather than at the end of the
    // bar.
    B_Enviar = AdicionaBotao(QStringLiteral("B_Enviar"), QStringLiteral("&Enviar"), QStringLiteral("Coloca as notificações na fila de envio"), B_Sair);
    // The lambda calls the virtual method, so a descendant's override of B_EnviarClick is the one
    // that runs.
    platform::Connect(B_Enviar, &QPushButton::clicked, this, [this] { B_EnviarClick(); });

    edtRemetente = new QLineEdit(Corpo);
    edtRemetente->setObjectName(QStringLiteral("edtRemetente"));
    grdDestinatarios = tabela(Corpo, QStringLiteral("grdDestinatarios"),
                              {QStringLiteral("Enviar"), QStringLiteral("Destinatário"), QStringLiteral("E-mail")});
    grdDestinatarios->setMinimumHeight(110);
    grdDestinatarios->setMaximumHeight(140);
    edtAssunto = new QLineEdit(Corpo);
    edtAssunto->setObjectName(QStringLiteral("edtAssunto"));
    meMensagens = new QPlainTextEdit(Corpo);
    meMensagens->setObjectName(QStringLiteral("meMensagens"));

    pnlAnexos = new QWidget(Corpo);
    pnlAnexos->setObjectName(QStringLiteral("pnlAnexos"));
    grdAnexos = tabela(pnlAnexos, QStringLiteral("grdAnexos"), {QStringLiteral("Arquivo"), QStringLiteral("Tamanho")});
    // Attachments come in only through adicionarAnexo, so the cells stay read-only and keep
    // matching anexos_.
    grdAnexos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdAnexos->setFixedHeight(96);
    // tabela makes the last column stretch; that is undone here so that the file name takes the
    // spare width and the size column is only as wide as its text.
    grdAnexos->horizontalHeader()->setStretchLastSection(false);
    grdAnexos->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grdAnexos->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    auto* anexos = new QVBoxLayout(pnlAnexos);
    anexos->setContentsMargins(0, 0, 0, 0);
    anexos->addWidget(grdAnexos);

    auto* layout = new QFormLayout(Corpo);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addRow(QStringLiteral("&Remetente"), edtRemetente);
    layout->addRow(QStringLiteral("&Destinatários"), grdDestinatarios);
    layout->addRow(QStringLiteral("&Assunto"), edtAssunto);
    layout->addRow(QStringLiteral("&Mensagem"), meMensagens);
    layout->addRow(QStringLiteral("A&nexos"), pnlAnexos);
    resize(640, 600);
}

// The pointer is only kept, never deleted here, so a connection given to the constructor must
// outlive the window's use of it.
platform::Connection& TF_Notify::banco() { return banco_ ? *banco_ : Data_Base(); }

// Stores what NotificacoesPorLinha later copies into each notification, then fills the sender and
// the recipient rows. Row i must belong to entidades_[i], because that index is the only link
// between the grid and the entities. Attachments already added are left in place.
void TF_Notify::gerenciarNotificacoes(const QString& tabela, const QList<TEntidade>& entidades, bool mostraAnexos,
                                      const QVariant& codigoEmpresa, const QVariant& idProcesso)
{
    tabela_ = tabela;
    entidades_ = entidades;
    codigoEmpresa_ = codigoEmpresa;
    idProcesso_ = idProcesso;
    // The cast relies on the constructor having given Corpo a QFormLayout. Hiding the row through
    // the layout takes its label "Anexos" away together with the panel.
    static_cast<QFormLayout*>(Corpo->layout())->setRowVisible(pnlAnexos, mostraAnexos);
    meMensagens->setFixedHeight(mostraAnexos ? 248 : 378);

    // A Null process is bound as Null, and since SQL equality with Null matches no row, the sender
    // then comes from the logged-on user's lookup below.
    QString remetente = banco().scalar(QStringLiteral(R"(
        SELECT trim(remetente_default) FROM tulva.processo_notificacao
         WHERE id_processo_notificacao = :processo)"),
        {{QStringLiteral("processo"), idProcesso.isNull() ? QVariant() : QVariant(idProcesso.toDouble())}}).toString();
    // An employee's entity may have several addresses; min reduces them to one, the first in sort
    // order, since the sender is a single address.
    if (remetente.isEmpty())
        remetente = banco().scalar(QStringLiteral(R"(
            SELECT min(trim(e.email))
              FROM tulva_rh.funcionario f
              JOIN tulva_ven.entidade_email e ON e.id_entidade = f.id_entidade
             WHERE upper(trim(f.username)) = trim(tulva.usuario_banco()))")).toString();
    edtRemetente->setText(remetente);

    const QString tipo = tipoEmail(idProcesso);
    // Old rows go first, so the window can be prepared again for another list of entities.
    grdDestinatarios->setRowCount(0);
    for (const TEntidade& entidade : entidades) {
        // The left side of the result is the entity itself and the addresses come from a subquery,
        // so an entity with no address of this type still returns its name, with Null addresses
        // that show as an empty cell.
        platform::Result r = banco().exec(QStringLiteral(R"(
            SELECT e.nome,
                   (SELECT string_agg(trim(m.email), ';' ORDER BY m.email)
                      FROM tulva_ven.entidade_email m
                     WHERE m.id_entidade = e.id_entidade AND m.tipo_mail = :tipo) AS emails
              FROM tulva_ven.entidade e
             WHERE e.id_entidade = :id)"),
            {{QStringLiteral("tipo"), tipo}, {QStringLiteral("id"), entidade.idEntidade.toDouble()}});
        const int linha = grdDestinatarios->rowCount();
        grdDestinatarios->insertRow(linha);
        auto* marca = new QTableWidgetItem;
        marca->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        marca->setCheckState(Qt::Checked);
        grdDestinatarios->setItem(linha, Enviar, marca);
        // An entity that isn't found still gets a row, with its id in place of the name and no
        // address; skipping it would shift all later rows away from their entries in entidades_.
        // The name is locked, while the e-mail cell below keeps the default flags and can be
        // edited, so a missing address can be typed in.
        auto* nome = new QTableWidgetItem(r.rowCount() ? r.value(0, 0).toString() : entidade.idEntidade.toString());
        nome->setFlags(nome->flags() & ~Qt::ItemIsEditable);
        grdDestinatarios->setItem(linha, Nome, nome);
        grdDestinatarios->setItem(linha, Email, new QTableWidgetItem(r.rowCount() ? r.value(0, 1).toString() : QString()));
    }
    grdDestinatarios->resizeColumnToContents(Enviar);
    grdDestinatarios->resizeColumnToContents(Nome);
}

bool TF_Notify::adicionarAnexo(const TAnexo& anexo, bool avisa)
{
    const QString nome = anexo.nomeArquivo.toString();
    // Only the file name counts, without regard to case: "Nota.pdf" is refused when "NOTA.PDF" is
    // attached, even if the two lie in different folders.
    for (const TAnexo& a : anexos_)
        if (a.nomeArquivo.toString().compare(nome, Qt::CaseInsensitive) == 0) {
            if (avisa) platform::Messages::advertencia(QStringLiteral("O arquivo %1 já está anexado!").arg(nome));
            return false;
        }
    anexos_.append(anexo);
    const int linha = grdAnexos->rowCount();
    grdAnexos->insertRow(linha);
    grdAnexos->setItem(linha, 0, new QTableWidgetItem(nome));
    // A size supplied by the caller is shown as it is; only when it is empty is it worked out from
    // the file's path.
    const QString tamanho = anexo.tamanhoArquivo.toString();
    grdAnexos->setItem(linha, 1, new QTableWidgetItem(
        tamanho.isEmpty() ? getTamanhoArquivoFormatado(anexo.caminhoArquivo.toString()) : tamanho));
    return true;
}

bool TF_Notify::notificar(const QList<TNotificacoes>& notificacoes)
{
    QStringList erros;
    // The frame:: qualifier is needed because this method has the same name as the free function
    // and would hide it. Errors are gathered during the call and shown afterwards, one message
    // each.
    const bool todas = frame::notificar(banco(), notificacoes, &erros);
    for (const QString& erro : erros) platform::Messages::erro(erro);
    return todas;
}

QList<TNotificacoes> TF_Notify::Notificacoes() const
{
    QList<TNotificacoes> lista;
    for (auto& [linha, n] : NotificacoesPorLinha()) lista.append(n);
    return lista;
}

// Builds the notifications from what the grid and the fields hold at this moment, each paired with
// its row so that B_EnviarClick can untick it. With three rows and the second unticked, the pairs
// carry rows 0 and 2.
QList<std::pair<int, TNotificacoes>> TF_Notify::NotificacoesPorLinha() const
{
    QList<std::pair<int, TNotificacoes>> lista;
    // The row number also indexes entidades_, so the loop stops at the shorter of the two.
    for (int linha = 0; linha < grdDestinatarios->rowCount() && linha < entidades_.size(); ++linha) {
        const QString email = grdDestinatarios->item(linha, Email)->text().trimmed();
        // A ticked row whose address is blank after trimming is left out without a message.
        if (grdDestinatarios->item(linha, Enviar)->checkState() != Qt::Checked || email.isEmpty()) continue;
        TNotificacoes n;
        n.Entidade = entidades_[linha];
        n.chave = entidades_[linha].idEntidade;
        n.tabela = tabela_;
        n.remetente = edtRemetente->text().trimmed();
        n.destinatario = email;
        n.assunto = edtAssunto->text();
        n.mensagem = meMensagens->toPlainText();
        n.nome = grdDestinatarios->item(linha, Nome)->text();
        n.codigoEmpresa = codigoEmpresa_;
        n.idProcesso = idProcesso_;
        // Every recipient's notification carries the full attachment list.
        n.ListaAnexos = anexos_;
        lista.append({linha, n});
    }
    return lista;
}

void TF_Notify::B_EnviarClick()
{
    // Refused before anything is queued, and nothing typed is lost.
    if (edtRemetente->text().trimmed().isEmpty()) {
        platform::Messages::advertencia(QStringLiteral("Informe o e-mail do remetente!"));
        edtRemetente->setFocus();
        return;
    }
    // The list is a snapshot taken before the first send, so unticking rows in the loop below
    // doesn't change what is sent. Its row numbers stay valid because the loop neither adds nor
    // removes rows.
    const auto lista = NotificacoesPorLinha();
    if (lista.isEmpty()) {
        platform::Messages::advertencia(QStringLiteral("Marque ao menos um destinatário com e-mail!"));
        grdDestinatarios->setFocus();
        return;
    }
    // One recipient at a time: a recipient whose notification was queued is unticked, so that
    // sending again after a failure queues only what is still missing.
    bool todas = true;
    for (const auto& [linha, n] : lista) {
        if (notificar({n})) grdDestinatarios->item(linha, Enviar)->setCheckState(Qt::Unchecked);
        else todas = false;
    }
    // The window closes only when each notification in the list was queued. If the second of three
    // fails, rows 0 and 2 are unticked, row 1 stays ticked and the window stays open.
    if (todas) accept();
}

} // namespace tulva::frame
