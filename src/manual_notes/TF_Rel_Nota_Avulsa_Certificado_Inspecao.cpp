// "Parâmetros de Impressão do Certificado / Guia": the certificate and transit-guide form of the
// manual notes, its configured layout routines and totals blocks.
#include "manual_notes/TF_Rel_Nota_Avulsa_Certificado_Inspecao.h"

#include "frame/Biblioteca.h"
#include "frame/RotinaConfigurada.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "manual_notes/TF_Nota_Avulsa.h"
#include "platform/Abort.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"
#include "platform/Settings.h"

#include <QButtonGroup>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimeEdit>

using namespace Qt::StringLiterals;

namespace tulva::manual_notes {

// Executa points this at the form just before it calls a layout routine, and the destructor clears
// it. Between two prints it keeps its value, so it names the form that printed last and is still
// alive.
TF_Rel_Nota_Avulsa_Certificado_Inspecao* F_Rel_Nota_Avulsa_Certificado_Inspecao = nullptr;

namespace {

// The note's products for the official form, one row a product (grouped by its descriptions,
// unit, company, volume species, code, note and SIF), with the first and last consignee,
// destination and note over the result. The nuvari variant leads with product code and SIF
// and carries no emission date (%1 to %4).
const char* const Q_Relatorio_Modelo = R"(
SELECT r.*,
       CASE WHEN r.nota_ini = r.nota_fim THEN r.nota_ini::text ELSE r.nota_ini || ' a ' || r.nota_fim END AS notas,
       CASE WHEN r.consignatario_ini = r.consignatario_fim THEN r.consignatario_ini ELSE 'DIVERSOS' END AS consignatario,
       CASE WHEN r.destino_ini = r.destino_fim THEN r.destino_ini ELSE 'DIVERSOS' END AS destino,
       CASE WHEN r.endereco_destino_ini = r.endereco_destino_fim THEN r.endereco_destino_ini ELSE 'DIVERSOS' END
         AS endereco_destino,
       CASE WHEN r.produto IS NULL THEN r.volume1 ELSE r.volume2 END AS natureza_volume
  FROM (SELECT %1coalesce(p.descricao_certificado, item.descricao) AS descricao,
               item.codigo_unidade_medida AS volume1,
               e.cidade || ' - ' || e.uf AS ponto_embarque,
               e.cidade,
               e.endereco AS endereco_origem,
               e.razao_social AS remetente,
               e.razao_social AS embarcador,
               coalesce(max(nota.marca), ' ') AS marca,
               min(c.razao_social) AS consignatario_ini,
               max(c.razao_social) AS consignatario_fim,
               e.razao_social AS estabelecimento_origem,
               min(c.cidade || ' - ' || c.uf) AS destino_ini,
               max(c.cidade || ' - ' || c.uf) AS destino_fim,
               min(c.endereco || ' ' || c.numero) AS endereco_destino_ini,
               max(c.endereco || ' ' || c.numero) AS endereco_destino_fim,
               min(nota.nota_saida) OVER () AS nota_ini,
               max(nota.nota_saida) OVER () AS nota_fim,
               sum(item.quantidade)::float8 AS quantidade,
               sum(item.peso)::float8 AS peso,
               %2count(*) OVER () AS quantidade_total,
               (sum(sum(item.peso)) OVER ())::float8 AS peso_total,
               p.especie_volume AS volume2,
               e.sif,
               item.codigo_produto AS produto,
               nota.sequencial_nota_saida AS nota_saida
          FROM tulva_mat.nota_saida nota
          JOIN tulva_fin.cliente c ON c.codigo_cliente = nota.codigo_cliente
          JOIN tulva_fis.empresa e ON e.codigo_empresa = nota.codigo_empresa
          JOIN tulva_mat.item_nota_servico item ON item.sequencial_nota_saida = nota.sequencial_nota_saida
          LEFT JOIN tulva_ven.produto p ON p.codigo_produto::text = item.codigo_produto
         WHERE nota.sequencial_nota_saida = :NOTA_SAIDA
           AND nota.situacao = 'I'
         GROUP BY %3item.descricao, p.descricao_certificado, item.codigo_unidade_medida, e.cidade, e.uf, e.endereco,
                  e.razao_social, p.especie_volume, item.codigo_produto, nota.nota_saida, e.sif,
                  nota.sequencial_nota_saida%4) r
 ORDER BY r.descricao)";

// Fills the four gaps of the model in one pass. The nuvari variant puts the code/SIF expression
// into the select list (%1) and the same expression into GROUP BY (%3). The other variant selects
// the emission date (%2) and groups by it (%4).
QString SqlRelatorio(bool nuvari)
{
    // PostgreSQL refuses a selected expression that is neither grouped nor aggregated, so %1 goes
    // with %3 and %2 with %4: change both of a pair together. The commas belong to the inserted
    // text, trailing in %1, %2 and %3 and leading in %4, so an empty gap leaves valid SQL.
    return nuvari ? QString::fromUtf8(Q_Relatorio_Modelo)
                        .arg(u"item.codigo_produto || '/' || e.sif AS codigo_produto_sif, "_s, QString(),
                             u"item.codigo_produto || '/' || e.sif, "_s, QString())
                  : QString::fromUtf8(Q_Relatorio_Modelo)
                        .arg(QString(), u"nota.data_emissao, "_s, QString(), u", nota.data_emissao"_s);
}

// Opened by FormShow and left open, because DadosDosTotais reads the flag from it for each totals
// block.
const char* const Q_Verifica_Imprime_Dados_SQL = R"(
SELECT p.imprime_dados_certificado, p.codigo_empresa
  FROM tulva_ven.parametros p
 WHERE p.codigo_empresa = :CODIGO_EMPRESA)";

// The coalesces cover a parameter row with null columns; a company without any row gets the same
// defaults (1, 0 and 3) from FormShow. The SIF flag has no default here, so its reader tests for
// null. The text ends in an SQL comment, so anything appended on that last line would be ignored.
const char* const Q_Parametro_Impressao_SQL = R"(
SELECT coalesce(p.serie_certificado, '1') AS serie, coalesce(p.graus_certificado, '0') AS graus,
       coalesce(p.vias_certificado, 3) AS vias, p.informar_numero_sif
  FROM tulva_ven.parametros p
 WHERE p.codigo_empresa = :CODIGO_EMPRESA -- 6005)";

// The products' edible flags of the note, by its key: the note's number alone would mix in every
// company's and series' note of that number. A note with any edible product is edible.
const char* const Q_Comestivel_SQL = R"(
SELECT DISTINCT coalesce(p.comestivel, 0)::int AS comestivel
  FROM tulva_mat.nota_saida nota
  JOIN tulva_mat.item_nota_servico item ON item.sequencial_nota_saida = nota.sequencial_nota_saida
  JOIN tulva_ven.produto p ON p.codigo_produto::text = item.codigo_produto
 WHERE nota.sequencial_nota_saida = :NOTA
 ORDER BY 1 DESC -- 8939)";

// Goes by the fiscal document's id, not by the manual note chosen in the list. In PostgreSQL
// concat skips nulls, so a missing state gives "City - " instead of a null text.
const char* const kSqlEmpresaDocumento = R"(
SELECT e.razao_social AS nome_empresa, concat(e.cidade, ' - ', e.uf) AS cidade
  FROM tulva_nfe.nota_fiscal nf
  JOIN tulva_fis.empresa e ON e.codigo_empresa = nf.codigo_empresa
 WHERE nf.id_nota_fiscal = :id)";

// Copies to the printer only the measures a layout defines. An undefined one leaves the printer's
// present value standing, so the caller sets any starting value before this call.
void Aplica(platform::MatrixPrinter& p, const GeometriaImpressora& g)
{
    if (g.linhas) p.TamanhoQteLinhas = *g.linhas;
    if (g.colunas) p.TamanhoQteColunas = *g.colunas;
    if (g.lpp) p.TamanhoQteLPP = *g.lpp;
    if (g.fonte) p.FonteTamanhoPadrao = *g.fonte;
}

// The one way this form reaches the list. The form keeps no pointer of its own, so the test runs
// at each use and callers may take the reference without checking it again.
TF_Nota_Avulsa& Lista()
{
    if (!F_Nota_Avulsa) throw platform::Error(u"A lista de notas manuais deve estar aberta para imprimir o certificado."_s);
    return *F_Nota_Avulsa;
}

} // namespace

// Builds the controls and queries and gives them starting values. No query is opened here: the
// company's parameters are read by FormShow, and the products when a print button is clicked.
TF_Rel_Nota_Avulsa_Certificado_Inspecao::TF_Rel_Nota_Avulsa_Certificado_Inspecao(double idNotaFiscal, QWidget* parent)
    : frame::TF_Print_Form(parent), Exportacoes(platform::exportTable()), idNotaFiscal_(idNotaFiscal)
{
    setObjectName(u"F_Rel_Nota_Avulsa_Certificado_Inspecao"_s);
    setWindowTitle(u"Parâmetros de Impressão do Certificado / Guia"_s);
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    platform::Area corpo = ui.area(Corpo, platform::Arrange::Grid);
    platform::Area tipo = corpo.group(u"rgTipoDocumento"_s, u"Tipo Documento"_s, platform::Arrange::Grid, platform::at(0, 0, 1, 4));
    rbGuia = tipo.radio(u"rbGuia"_s, u"Guia Trânsito"_s, platform::at(0, 0));
    rbCertificado = tipo.radio(u"rbCertificado"_s, u"Certificado Sanitário"_s, platform::at(0, 1));
    // The ids are the codes TipoDocumento returns and B_VisualizaClick branches on: 0 for the
    // guide, 1 for the certificate. With no button checked, QButtonGroup answers -1.
    rgTipoDocumento = new QButtonGroup(this);
    rgTipoDocumento->addButton(rbGuia, 0);
    rgTipoDocumento->addButton(rbCertificado, 1);
    edSerie = corpo.lineEdit(u"edSerie"_s, u"Série"_s, platform::at(1, 1));
    // The texts "1" and "0" and the 3 copies below are repeated as fallbacks in FormShow and in
    // Q_Parametro_Impressao_SQL; a changed default has to change in all three places.
    edSerie->setText(u"1"_s);
    edGrau1 = corpo.lineEdit(u"edGrau1"_s, u"Graus"_s, platform::at(2, 1));
    edGrau1->setText(u"0"_s);
    edGrau2 = corpo.lineEdit(u"edGrau2"_s, {}, platform::at(2, 2));
    edGrau2->setText(u"GRAUS"_s);
    edVias = corpo.make<QSpinBox>(u"edVias"_s, u"Vias"_s, platform::at(3, 1));
    // QSpinBox clamps to its range, so a configured 120 would show as 99. The printer's own copy
    // count stays at 1 in this class; the number typed here is handed to the totals blocks as
    // data.
    edVias->setRange(0, 99);
    edVias->setValue(3);
    AdrockDateTimeEdit3 = corpo.make<QTimeEdit>(u"AdrockDateTimeEdit3"_s, u"Hora Lacre"_s, platform::at(4, 1));
    AdrockDateTimeEdit3->setDisplayFormat(u"HH:mm"_s);
    edNumeroLacre = corpo.lineEdit(u"edNumeroLacre"_s, u"Número Lacre"_s, platform::at(5, 1));
    edtEstabelecimentoOrigem = corpo.lineEdit(u"edtEstabelecimentoOrigem"_s, u"Estabelecimento de Origem"_s, platform::at(6, 1, 1, 3));
    edMeioTransporte = corpo.lineEdit(u"edMeioTransporte"_s, u"Meio Transporte"_s, platform::at(7, 1, 1, 3));
    edPlaca = corpo.lineEdit(u"edPlaca"_s, u"Placa"_s, platform::at(8, 1));
    EdtSif = corpo.lineEdit(u"EdtSif"_s, u"SIF"_s, platform::at(9, 1));
    // Looks first for a label that already carries the name, then for the one whose buddy is the
    // SIF box. If neither is found the pointer stays null, which is why FormShow tests it before
    // use.
    LblSIF = corpo.widget()->findChild<QLabel*>(u"LblSIF"_s);
    if (!LblSIF) {
        // The caption the builder put beside the SIF box, under the name the layouts know.
        for (QLabel* l : corpo.widget()->findChildren<QLabel*>())
            if (l->buddy() == EdtSif) LblSIF = l;
        if (LblSIF) LblSIF->setObjectName(u"LblSIF"_s);
    }
    Memo1 = corpo.make<QPlainTextEdit>(u"Memo1"_s, u"Observações"_s, platform::at(10, 1, 1, 3));
    Memo1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    corpo.stretchColumn(3);
    // Upper case as typed, as the official forms print them.
    for (QLineEdit* maiusculas : {edtEstabelecimentoOrigem, edMeioTransporte, edPlaca})
        connect(maiusculas, &QLineEdit::textEdited, maiusculas, [maiusculas](const QString& t) {
            // setText moves the cursor to the end, so the position is saved and put back. Typing
            // "c" into "ABD" after the B gives "ABcD" with the cursor at 3, and after the change
            // "ABCD" with the cursor still at 3. setText emits textChanged but not textEdited, so
            // this handler does not call itself.
            const int cursor = maiusculas->cursorPosition();
            maiusculas->setText(t.toUpper());
            maiusculas->setCursorPosition(cursor);
        });

    // Starts with the variant that carries the emission date; B_VisualizaClick swaps the text when
    // the settings name the nuvari guide layout.
    Q_Relatorio = ui.query(u"Q_Relatorio"_s, SqlRelatorio(false));
    Q_Verifica_Imprime_Dados = ui.query(u"Q_Verifica_Imprime_Dados"_s, QString::fromUtf8(Q_Verifica_Imprime_Dados_SQL));
    Q_Parametro_Impressao = ui.query(u"Q_Parametro_Impressao"_s, QString::fromUtf8(Q_Parametro_Impressao_SQL));

    // The design geometry of the official forms.
    RDprint1.TamanhoQteLinhas = 44;
    // The guide starts from 136 columns instead, set in B_VisualizaClick, and either document's
    // layout may then replace these measures through Aplica.
    RDprint1.TamanhoQteColunas = 142;
    RDprint1.TamanhoQteLPP = platform::LinesPerInch::Seis;
    RDprint1.FonteTamanhoPadrao = platform::Pitch::S17cpp;
    RDprint1.PortaComunicacao = u"LPT1"_s;
    RDprint1.NumerodeCopias = 1;
    // Only a starting value: B_VisualizaClick sets the preview anew for each print.
    RDprint1.OpcoesPreview.Preview = false;
    RDprint1.title = windowTitle();
}

// The test matters when two of these forms exist: destroying one must not clear the pointer while
// it names the other.
TF_Rel_Nota_Avulsa_Certificado_Inspecao::~TF_Rel_Nota_Avulsa_Certificado_Inspecao()
{
    if (F_Rel_Nota_Avulsa_Certificado_Inspecao == this) F_Rel_Nota_Avulsa_Certificado_Inspecao = nullptr;
}

platform::Connection& TF_Rel_Nota_Avulsa_Certificado_Inspecao::banco() const
{
    return frame::DataModule_Library->Data_Base.connection();
}

int TF_Rel_Nota_Avulsa_Certificado_Inspecao::TipoDocumento() const { return rgTipoDocumento->checkedId(); }

// Loads the print parameters of the company chosen in the list into the controls, overwriting the
// constructor's values and whatever was typed before.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::FormShow()
{
    // Raises when the list is closed, before any query or control has been touched.
    const double empresa = Lista().EmpresaEscolhida();
    Q_Verifica_Imprime_Dados->close();
    Q_Verifica_Imprime_Dados->bind(u"CODIGO_EMPRESA"_s, empresa);
    Q_Verifica_Imprime_Dados->open();
    Q_Parametro_Impressao->close();
    Q_Parametro_Impressao->bind(u"CODIGO_EMPRESA"_s, empresa);
    Q_Parametro_Impressao->open();
    // Tells a company without a parameter row from one with null columns. The first gets the
    // literals below, the second the coalesces of the query.
    const bool temParametros = !Q_Parametro_Impressao->isEmpty();
    edSerie->setText(temParametros ? Q_Parametro_Impressao->field(u"SERIE"_s).asString() : u"1"_s);
    edGrau1->setText(temParametros ? Q_Parametro_Impressao->field(u"GRAUS"_s).asString() : u"0"_s);
    edVias->setValue(temParametros ? Q_Parametro_Impressao->field(u"VIAS"_s).asInteger() : 3);
    // Null, 0 and any value other than 1 hide the SIF box; only an explicit 1 shows it.
    const bool informaSif = temParametros && !Q_Parametro_Impressao->field(u"INFORMAR_NUMERO_SIF"_s).isNull()
                            && Q_Parametro_Impressao->field(u"INFORMAR_NUMERO_SIF"_s).asInteger() == 1;
    // Emptied even when the box will be hidden, because DadosDosTotais reads its text without
    // asking whether it is visible. A number left from an earlier show would otherwise reach the
    // totals.
    EdtSif->clear();
    EdtSif->setVisible(informaSif);
    if (LblSIF) LblSIF->setVisible(informaSif);
    if (informaSif) {
        // The session's company, not the list's: the plant the user is logged into.
        const QVariant sif = banco().scalar(u"SELECT sif FROM tulva_fis.empresa WHERE codigo_empresa = :e"_s,
                                            {{u"e"_s, frame::EmpresaAtual(banco())}});
        EdtSif->setText(sif.isNull() ? QString() : sif.toString());
    }
    // Its values now live in the controls, so it can close; Q_Verifica_Imprime_Dados stays open
    // for the totals blocks.
    Q_Parametro_Impressao->close();
}

// Serves both buttons, since B_ImprimeClick forwards here. Q_Relatorio is opened and the geometry
// set before the job is opened, because the layout finds both ready when it is called.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::B_VisualizaClick(QObject* sender)
{
    if (TipoDocumento() < 0) {
        platform::Messages::informacao(u"Informe o tipo de Documento para imprimir!"_s);
        return;
    }
    // This reads the guide's setting whichever document type is chosen, so a certificate printed
    // under that configuration gets the same product query.
    if (frame::LeConfig(banco(), u"imprime_guia_transito"_s).toString().trimmed() == u"ex_impressao_guia_transito_sinop"_s)
        Q_Relatorio->setSql(SqlRelatorio(true));
    Q_Relatorio->close();
    // Bound to the note's key, not its number. The query accepts status 'I' only, so a note in
    // another status yields no rows and is refused below, before any job is open.
    Q_Relatorio->bind(u"NOTA_SAIDA"_s, Lista().Q_Nota_Saida->field(u"SEQUENCIAL_NOTA_SAIDA"_s).value());
    Q_Relatorio->open();
    if (Q_Relatorio->isEmpty()) {
        platform::Messages::erro(u"Não há produtos para imprimir!"_s);
        platform::abortSilently();
    }
    // Any sender other than the preview button prints directly.
    RDprint1.OpcoesPreview.Preview = sender == B_Visualiza;
    if (TipoDocumento() == 0) {
        // Starting measures of the guide; they come before Aplica so that the layout's own values
        // win.
        RDprint1.TamanhoQteLinhas = 44;
        RDprint1.TamanhoQteColunas = 136;
        const QString layout = frame::LeConfig(banco(), u"imprime_guia_transito"_s).toString();
        // Only layouts that depend on it cost this extra query. The answer selects the geometry
        // and stays in the public field, where the layout can read it.
        if (GuiaVerificaComestivel(layout)) layout_comestivel = VerificaProdutoComestivelNaoComestivel();
        Aplica(RDprint1, GeometriaGuia(layout, layout_comestivel));
        ExecutaImpressaoGuia();
    } else {
        Aplica(RDprint1, GeometriaCertificado(frame::LeConfig(banco(), u"imprime_certificado_inspecao"_s).toString()));
        ExecutaImpressaoCertificado();
    }
}

// The setting names the routine and the export kind tells the dispatcher which type of routine to
// look for; name and kind must change together. The text is shown only when the routine cannot be
// loaded.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ExecutaImpressaoCertificado()
{
    Executa(u"imprime_certificado_inspecao"_s, platform::ExportKind::ImpressaoCertificadoInspecao,
            u"Não foi possível executar a impressão do(s) certificado(s) sanitário!"_s);
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ExecutaImpressaoGuia()
{
    Executa(u"imprime_guia_transito"_s, platform::ExportKind::ImpressaoGuiaTransito,
            u"Não foi possível executar a impressão da(s) guia(s) de transito!"_s);
}

// Runs one configured routine inside one print job. Once Abrir has succeeded, each path ends the
// job once: Fechar after a normal return or a loading error, Abortar after any other exception.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::Executa(const QString& configuracao, platform::ExportKind tipo,
                                                       const QString& mensagem)
{
    const QString nome = frame::LeConfig(banco(), configuracao).toString().trimmed();
    // Must precede the call: the routine receives the address of this global, not the form itself,
    // and reaches the form through it.
    F_Rel_Nota_Avulsa_Certificado_Inspecao = this;
    RDprint1.Abrir();
    try {
        frame::ChamaRotinaConfigurada(Exportacoes, nome, tipo, &F_Rel_Nota_Avulsa_Certificado_Inspecao);
    } catch (const frame::ErroCarregandoDll&) {
        // The message first, then the job closed as after any layout: empty, it prints nothing.
        platform::Messages::erro(mensagem);
        RDprint1.Fechar();
        return;
    } catch (...) {
        // A half-printed official form is worse than none: the job is discarded and the error
        // goes on to the error form.
        RDprint1.Abortar();
        throw;
    }
    RDprint1.Fechar();
}

// Copies the form's fields into a plain state, lets the rule in manual_notes work on it and copies
// the result back. Q_Relatorio must stand on the row being printed, as its consignee and
// destination are read here.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::VerificaDiversos()
{
    // The braces fill the state by position, so this order has to follow the order of its members.
    EstadoDiversos estado{Consignatario_Fim, Destino_Fim, ImprimeDiversos, ChecouDiversos};
    // The namespace is needed: unqualified, the name would find this member function, which takes
    // no arguments.
    manual_notes::VerificaDiversos(estado, Consignatario_Ini, Destino_Ini, Q_Relatorio->field(u"CONSIGNATARIO"_s).asString(),
                                   Q_Relatorio->field(u"DESTINO"_s).asString());
    Consignatario_Fim = estado.Consignatario_Fim;
    Destino_Fim = estado.Destino_Fim;
    ImprimeDiversos = estado.ImprimeDiversos;
    ChecouDiversos = estado.ChecouDiversos;
}

// The query sorts the distinct flags downwards, so the first row is the highest. Products flagged
// 0 and 1 give the rows 1, 0 and the answer 1; a null flag counts as 0. Items whose code has no
// product record are left out by the join, so a note made only of those is refused too.
int TF_Rel_Nota_Avulsa_Certificado_Inspecao::VerificaProdutoComestivelNaoComestivel()
{
    const platform::Result r = banco().exec(QString::fromUtf8(Q_Comestivel_SQL),
                                            {{u"NOTA"_s, Lista().Q_Nota_Saida->field(u"SEQUENCIAL_NOTA_SAIDA"_s).value()}});
    if (r.rowCount() == 0) {
        platform::Messages::erro(u"Não há produtos para imprimir!"_s);
        platform::abortSilently();
    }
    return r.value(0, 0).toInt();
}

// Takes a snapshot from the report's current row, the controls, the running totals and the
// settings. It is built afresh for each block, so later typing or a further row shows in the next
// block, at the cost of a query each time.
DadosTotais TF_Rel_Nota_Avulsa_Certificado_Inspecao::DadosDosTotais(BlocoTotais bloco)
{
    DadosTotais d;
    const platform::Query& q = *Q_Relatorio;
    // A column the query does not have gives an empty text instead of an error, since the report
    // has two variants.
    const auto texto = [&q](const char* nome) {
        const platform::Field* f = q.findField(QString::fromLatin1(nome));
        return f ? f->asString() : QString();
    };
    d.NOTAS = texto("NOTAS");
    d.PONTO_EMBARQUE = texto("PONTO_EMBARQUE");
    d.REMETENTE = texto("REMETENTE");
    d.EMBARCADOR = texto("EMBARCADOR");
    d.ESTABELECIMENTO_ORIGEM = texto("ESTABELECIMENTO_ORIGEM");
    d.DESTINO = texto("DESTINO");
    d.CIDADE = texto("CIDADE");
    // The nuvari variant has no such column; the date then keeps its initial value.
    if (const platform::Field* f = q.findField(u"DATA_EMISSAO"_s)) d.DATA_EMISSAO = f->asDate();
    d.hoje = Hoje.isValid() ? Hoje : QDate::currentDate();
    d.Total_Peso = Total_Peso;
    d.Total_Quantidade = Total_Quantidade;
    d.Consignatario_Ini = Consignatario_Ini;
    d.ImprimeDiversos = ImprimeDiversos;
    d.Col = col_;
    d.edSerie = edSerie->text();
    d.edGrau1 = edGrau1->text();
    d.edGrau2 = edGrau2->text();
    d.edMeioTransporte = edMeioTransporte->text();
    d.edNumeroLacre = edNumeroLacre->text();
    d.EdtSif = EdtSif->text();
    d.edtEstabelecimentoOrigem = edtEstabelecimentoOrigem->text();
    d.edVias = edVias->value();
    // The editor shows hours and minutes, but the blocks get seconds too: 08:30 becomes
    // "08:30:00".
    d.horaLacre = AdrockDateTimeEdit3->time().toString(u"HH:mm:ss"_s);
    const platform::Query& dados = *Q_Verifica_Imprime_Dados;
    // Stays false if the query is not open, the company has no row or the flag is null.
    d.imprimeDados = dados.active() && !dados.isEmpty() && !dados.field(u"IMPRIME_DADOS_CERTIFICADO"_s).isNull()
                     && dados.field(u"IMPRIME_DADOS_CERTIFICADO"_s).asInteger() == 1;
    // When the id finds no document, company name and city keep their initial values and the block
    // is still built.
    const platform::Result documento = banco().exec(QString::fromUtf8(kSqlEmpresaDocumento), {{u"id"_s, idNotaFiscal_}});
    if (documento.rowCount() > 0) {
        d.NOME_EMPRESA = documento.value(0, 0).toString();
        d.CIDADE_EMPRESA = documento.value(0, 1).toString();
    }
    d.metodoC = frame::LeConfig(banco(), u"calculo_faturamento"_s).toString() == u"METODO_C"_s;
    // The only part that depends on the block: each block's section of the settings supplies its
    // firm texts.
    const QString secao = SecaoTextosFirma(bloco);
    d.registroPlanta = platform::setting(secao + u"/registro_planta"_s);
    d.nomeFirma = platform::setting(secao + u"/nome_firma"_s);
    d.firmaComRegistro = platform::setting(secao + u"/firma_registro"_s);
    return d;
}

// TextosTotais decides what stands where and this loop only sends it to the printer, so a changed
// position belongs in the rules. It prints into the job that Executa opened.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotais(BlocoTotais bloco)
{
    for (const platform::MatrixText& t : TextosTotais(bloco, DadosDosTotais(bloco))) RDprint1.ImpF(t.line, t.column, t.text, t.fonts);
}

} // namespace tulva::manual_notes
