/*
 * Lets the user pick several advances from the engine's Q_Titulo_Adiantamento and turns them into
 * titles of the import. The grid, the sum and the click handler all work on that one dataset and
 * move its cursor, so none of them may count on the row it stood on before. rVALOR_TOTAL has to be
 * set before the button is used, because both sum checks and the total handed to the engine come
 * from it. A click passes the refusals first, then clears selection key 1, adds the rows one by
 * one and reloads the list.
 */
#include "entry_notes/xml_import/TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.h"

#include "entry_notes/xml_import/MotorImportacao.h"
#include "frame/ClausulaIn.h"
#include "platform/Abort.h"
#include "platform/DBGrid.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"

#include <QHeaderView>
#include <QPushButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::xml_import {

using platform::Currency;

TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3(MotorImportacao& motor, QWidget* parent)
    : TF_Single_Form(parent), motor_(motor)
{
    using platform::Arrange, platform::GridColumn, platform::grow;
    setObjectName(u"F_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3"_s);
    setWindowTitle(u"Titulo Adiantamento"_s);
    platform::FormBuilder ui(this);
    btnAdicionaVencimento = AdicionaBotao(u"btnAdicionaVencimento"_s, u"Adiciona no Vencimento"_s, u"Adiciona no Vencimento"_s, B_Sair);
    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    // Field names are plain Latin-1, while the captions carry accents and are decoded as UTF-8;
    // each column is read-only because the list is only for choosing.
    const auto coluna = [](const char* campo, const char* titulo, int largura) {
        GridColumn c{QString::fromLatin1(campo), QString::fromUtf8(titulo), largura};
        c.readOnly = true;
        return c;
    };
    GridColumn empresa = coluna("codigo_empresa", "Empresa", 60);
    empresa.alignment = Qt::AlignRight | Qt::AlignVCenter;
    DBGrid1 = corpo.grid(u"DBGrid1"_s, ui.source(u"DS_Titulo_Adiantamento"_s, &motor_.Q_Titulo_Adiantamento),
                         {empresa, coluna("data_emissao", "Data Emissão", 90), coluna("numero_titulo", "Número Título", 100),
                          coluna("descricao_origem", "Origem", 90), coluna("data_vencimento", "Vencimento", 90),
                          coluna("valor", "Valor Título", 90), coluna("valor_aberto", "Valor Aberto", 90),
                          coluna("ressarcimento_aberto", "Ressarcimento em Aberto", 140), coluna("data_baixa", "Data Liquidação", 100),
                          coluna("codigo_fornecedor", "Fornecedor", 80), coluna("razao_social_fornecedor", "Razão Social", 220)},
                         grow());
    // The column titles centred (the grid's header gives every title one alignment, so
    // "Ressarcimento em Aberto" is centred too).
    DBGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // The click handler and the sum read selectedBookmarks(), so several advances per click depend
    // on this setting.
    DBGrid1->setMultiSelect(true);
    DBGrid1->setRowSelect(true);
    // DBGrid1TitleClick: the list read again ordered by the column clicked, without a choice.
    DBGrid1->onTitleClick = [this](platform::DBGrid& grade, int coluna) {
        const QList<GridColumn> colunas = grade.columns();
        // The clicked index is looked up in the grid's own columns, and that column's field name
        // becomes the order; an index outside the list is ignored.
        if (coluna >= 0 && coluna < colunas.size()) motor_.abreTitulosAdiantamento(colunas[coluna].fieldName);
    };
    ui.on(btnAdicionaVencimento, [this] { btnAdicionaVencimentoClick(); });
    resize(1000, 360);
}

double TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::somaAdiantamentosSelecionados()
{
    platform::MemDataset& q = motor_.Q_Titulo_Adiantamento;
    // Adding in Currency keeps the cents exact over many rows; the conversion to double happens
    // once, at the end.
    Currency soma;
    for (platform::Bookmark b : DBGrid1->selectedBookmarks()) {
        q.gotoBookmark(b);
        soma += Currency::fromVariant(q[u"valor_aberto"_s].value());
    }
    return soma.toDouble();
}

void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::btnAdicionaVencimentoClick()
{
    const QList<platform::Bookmark> escolhidos = DBGrid1->selectedBookmarks();
    if (escolhidos.isEmpty()) {
        platform::Messages::erro(u"ATENÇÃO: É necessário selecionar o(s) Titulo(s) !"_s);
        DBGrid1->setFocus();
        platform::abortSilently();
    }
    // The two sum checks only for several rows: a single advance is capped at the note total.
    if (escolhidos.size() > 1) {
        const double soma = somaAdiantamentosSelecionados();
        // This catches only a zero sum against a zero total; a positive sum against a zero total
        // falls to the next check.
        if (soma == 0 && rVALOR_TOTAL == 0) {
            platform::Messages::atencao(u"Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!"_s);
            DBGrid1->setFocus();
            platform::abortSilently();
        }
        // Both sides go back to Currency so that binary noise cannot refuse an equal amount:
        // 1000.00 against a total of 1000.00 passes, 1000.01 is refused.
        if (Currency::fromDouble(soma) > Currency::fromDouble(rVALOR_TOTAL)) {
            platform::Messages::atencao(
                u"Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor total da nota!"_s);
            DBGrid1->setFocus();
            platform::abortSilently();
        }
    }
    platform::Connection& banco = motor_.banco();
    // Key 1 is emptied only after the refusals above, so a refused click leaves its earlier
    // content; afterwards it holds just the advances this click adds.
    frame::LimpaClausulaIn(banco, 1);
    platform::MemDataset& q = motor_.Q_Titulo_Adiantamento;
    const Currency total = Currency::fromDouble(rVALOR_TOTAL);
    // The rows in the list's order, each chosen one that is not a title yet.
    std::vector<int> linhas;
    // Bookmarks become record numbers so they can be sorted into list order, whatever order the
    // selection reports. The numbers hold only while the list is not reloaded, which is why the
    // loop below reloads it only when it is about to stop.
    for (platform::Bookmark b : escolhidos) {
        q.gotoBookmark(b);
        linhas.push_back(q.recNo());
    }
    std::sort(linhas.begin(), linhas.end());
    for (int linha : linhas) {
        q.setRecNo(linha);
        const double sequencial = q[u"sequencial_titulo_pagar"_s].asFloat();
        if (motor_.adiantamentoNaLista(sequencial)) continue;
        // The row is set again so that the reads below come from this advance, wherever the check
        // above left the cursor.
        q.setRecNo(linha);
        if (q[u"data_baixa"_s].isNull()) {
            // The title number is copied before the reload, which replaces the rows it is read
            // from.
            const QString numero = q[u"numero_titulo"_s].asString();
            motor_.abreTitulosAdiantamento();
            platform::Messages::erro(u"O adiantamento não está liquidado! Efetue a liquidação deste título ("_s + numero
                                     + u") para poder inclui-lo nos Vencimentos desta Nota!"_s);
            platform::abortSilently();
        }
        // No row is passed, only the note total, so q must stand on the chosen advance at this
        // call.
        motor_.adicionaAdiantamento(total, true);
        frame::GravaClausulaIn(banco, 1, sequencial);
    }
    motor_.abreTitulosAdiantamento();
}

} // namespace tulva::entry_notes::xml_import
