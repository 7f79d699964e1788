#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class QAbstractButton;
class QAbstractItemView;
class QLineEdit;
class QMenu;
class QWidget;

namespace tulva::platform {
class Connection;
class DBGrid;
class Dataset;
}

namespace tulva::frame {

// Title click of a list grid: reopens the grid's query ordered by the clicked column (the SQL
// part is OrdenaPorColuna of TrechoSQL.h, which accepts only a column of the query), keeping
// its parameters, under the hour-glass cursor. When the reopening fails the query goes back to
// its previous statement and the error passes on. marca: the ORDER BY marker of the list's text
// (empty: the frame's own, MarcaOrderBy).
void OrdenaPorColuna(platform::DBGrid& grid, int coluna, const QString& marca = {});
// The same, ascending on the first click of a column and descending on the next; a failure
// shows "Erro no filtro!" and restores the previous statement.
void InverteOrdemColuna(platform::DBGrid& grid, int coluna);

// How a list's marks are walked.
enum class PercursoMarcas {
    // Only the rows whose mark changes are posted; the list is left on its first row.
    SoAsAlteradas,
    // Every row is put in edit and posted, those already marked too, so that the list's save
    // rules run on each; the list goes back to the row that was current. A refused post stops
    // the walk on its row: the rows before it keep their new marks, that row and those after it
    // keep their old ones, the list goes back to the row that was current and the error passes on.
    TodasAsLinhas,
};

// A list's selection column (0 or 1 on each row): every row marked `de` becomes `para` (with
// TodasAsLinhas every row is set to `para`), or, with InverteSelecao, every mark turns over. The
// grids over the list stay still while it is walked and show it afresh after, also on failure.
void MarcaSelecao(platform::Dataset& lista, const QString& campo, int de, int para,
                  PercursoMarcas percurso = PercursoMarcas::SoAsAlteradas);
void InverteSelecao(platform::Dataset& lista, const QString& campo,
                    PercursoMarcas percurso = PercursoMarcas::SoAsAlteradas);

// Locks or unlocks the input of every control inside the container (not the container itself):
// single-line edits, data-aware ones included, become read-only or writable; buttons, check
// boxes, radio groups, date edits, lookup combos, numeric edits and grids are disabled or
// enabled. Memos and plain drop-down lists are left as they are.
void HabilitaControles(QWidget* container, bool habilita);
// Switches the input controls inside the container between editable and read-only through
// HabilitaCampo; buttons, check boxes and radio groups are enabled only in editable mode.
void HabilitaEdicao(QWidget* container, bool editavel);
// One input control editable (enabled, writable, reached by Tab, white) or read-only (read-only,
// skipped by Tab, in the grey of menus).
void HabilitaCampo(QWidget* controle, bool editavel);

// An entry of a list's pop-up menu: its component name, caption and key, and the list's button it
// presses.
struct ItemMenuLista {
    QString nome, legenda;
    QKeySequence tecla;
    QAbstractButton* botao = nullptr;
};
// The pop-up menu of a list (a grid with its buttons beside it), shown by the list's context menu.
// Each entry presses its button, and only while the button is enabled; when the menu pops up each
// entry takes the enabled state of its button (a hidden button's entry is hidden). The entries'
// keys belong to the list: while the list has the focus they press their entries before the
// window's keys of the same sequence (the base's Insert, a caption's Alt letter), and Enter there
// presses its entry instead of moving to the next column (EnterDaLista); anywhere else in the
// window those keys keep what the window gives them, Enter moving to the next control.
QMenu* MenuDaLista(QAbstractItemView* lista, const QString& nome, const QList<ItemMenuLista>& itens);
// Whether Enter in the control (or the list it lies in) is an entry's key of a list's menu.
bool EnterDaLista(const QWidget* controle);

// The grid style sheets the product's lists share ("Windows Standard"): white rows with the even
// ones in a light grey, Verdana 8, the header and selection colours of the product. Default is
// for plain tables, Default2 for banded ones (their band titles in Tahoma), SubGrid for the rows
// a list shows under its current row (the same colours without the grey bands).
void EstiloDefault(platform::DBGrid& grade);
void EstiloDefault2(platform::DBGrid& grade);
void EstiloSubGrid(platform::DBGrid& grade);

// The user edit of a login dialog: what is typed shows in upper case, as logins are shown, the
// cursor where it was.
void UsuarioEmMaiusculas(QLineEdit* usuario);
// The password check of a login dialog: whether the user and the password, taken exactly as typed
// (folding it would refuse every password with a capital letter), open a session on the server
// of banco (ConfirmaUsuario). When they do not, "Senha e usuário não combinam !" is shown and the
// password edit takes the focus, for the dialog to stay.
bool ConfereSenhaDigitada(platform::Connection& banco, const QString& usuario, QLineEdit* senha);

} // namespace tulva::frame
