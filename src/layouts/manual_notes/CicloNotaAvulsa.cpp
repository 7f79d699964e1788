// The frame of the manual-note layouts: the hand-over by company, the gate, the one job of a call,
// the printed number, the marking in the job's unit and the notes left out named.
#include "layouts/manual_notes/CicloNotaAvulsa.h"

#include "frame/Rotinas.h"
#include "layouts/base/Formatos.h"
#include "layouts/base/HoraImpressa.h"
#include "layouts/base/ImpressoraDoHost.h"
#include "layouts/base/NumeroFormulario.h"
#include "manual_notes/TF_Nota_Avulsa.h"
#include "platform/Abort.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "platform/Connection.h"
#include "platform/Error.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "platform/printing/MatrixPrinter.h"
#include "platform/printing/PrintDialog.h"

#include <QSet>

namespace tulva::layouts::manual_notes {

using namespace Qt::StringLiterals;

bool ControlaFormularioZero(platform::Connection& banco)
{
    const QVariant valor = frame::LeConfig(banco, u"controla_formulario"_s);
    bool numero = false;
    const double v = valor.isNull() ? 1 : valor.toDouble(&numero);
    return numero && v == 0;
}

namespace {


// A serial layout refuses a selection whose unprinted notes include a company without its form
// sequence, before anything opens: such a note would be numbered 0.
void ExigeSequencias(platform::Connection& banco)
{
    // One row is enough to refuse, hence LIMIT 1. The coalesce counts a Null situacao as
    // unprinted, since NULL <> 'I' would drop the note from the check; a sequence row holding Null
    // counts as no row.
    const platform::Result r = banco.exec(uR"(
        SELECT 1
          FROM tulva_mat.nota_saida n
         WHERE n.sequencial_nota_saida IN (SELECT c.numero FROM tulva.clausula_in c WHERE c.chave = 0)
           AND n.origem = 'M'
           AND coalesce(n.situacao, '') <> 'I'
           AND NOT EXISTS (SELECT 1 FROM tulva_mat.nota_saida_sequencia s
                            WHERE s.codigo_empresa = n.codigo_empresa AND s.sequencia_nota IS NOT NULL)
         LIMIT 1)"_s);
    if (r.rowCount() > 0) throw platform::Error(u"Empresa sem sequência de formulário cadastrada."_s);
}

// The selected manual notes the header query did not return (no customer entity, no category),
// by their numbers.
QStringList NotasDeixadas(platform::Connection& banco, const QSet<double>& impressas)
{
    const platform::Result r = banco.exec(uR"(
        SELECT n.sequencial_nota_saida, n.nota_saida
          FROM tulva_mat.nota_saida n
         WHERE n.sequencial_nota_saida IN (SELECT c.numero FROM tulva.clausula_in c WHERE c.chave = 0)
           AND n.origem = 'M'
         ORDER BY n.nota_saida, n.sequencial_nota_saida)"_s);
    QStringList deixadas;
    // The match is on the sequential key, while the text names nota_saida, so two notes sharing a
    // number are told apart here but read the same in the message.
    for (int i = 0; i < r.rowCount(); ++i)
        if (!impressas.contains(r.value(i, 0).toDouble())) deixadas << FloatToStr(r.value(i, 1).toDouble());
    return deixadas;
}

} // namespace

QString NumeroImpresso(double numero)
{
    const QString texto = FloatToStr(numero);
    // The length is taken from the text: 45 prints as 000045, 123456 as it stands and 1234567 as
    // 234567.
    return texto.size() > 6 ? texto.right(6) : platform::formatFloat(u"000000"_s, numero);
}

MarcacaoNota::MarcacaoNota(platform::Connection& banco, OpcoesMarcacao opcoes) : banco_(banco), opcoes_(opcoes) {}
// Defined here because the header only forward-declares Statement, and unique_ptr needs the
// complete type to destroy it.
MarcacaoNota::~MarcacaoNota() = default;

void MarcacaoNota::Marca(const QVariant& sequencialNota, const QVariant& empresa, double numero, const QVariant& uf,
                         bool sorteada)
{
    // With serieU set and no serial drawn, curta becomes true and the local serieU false, so only
    // SITUACAO changes. With a serial drawn the two swap, unless the options ask for curta
    // themselves.
    const bool curta = opcoes_.curta || (opcoes_.serieU && !sorteada);
    const bool serieU = opcoes_.serieU && sorteada;
    // nota_ stands for all three statements, which are prepared together; a further statement has
    // to be prepared inside this block too. An object whose Marca is not called prepares nothing.
    if (!nota_) {
        const QString tag = opcoes_.etiqueta ? Etiqueta(*opcoes_.etiqueta) : QString();
        // One text serves the full and the short mark: a false flag or a Null uf makes the column
        // keep its own value, so the choice lies wholly in the parameters bound below.
        nota_ = banco_.prepare(tag + uR"(
            UPDATE tulva_mat.nota_saida
               SET situacao = 'I',
                   nota_saida = CASE WHEN CAST(:grava_numero AS boolean) THEN CAST(:nota AS numeric) ELSE nota_saida END,
                   uf = coalesce(CAST(:uf AS varchar), uf),
                   serie = CASE WHEN CAST(:serie_u AS boolean) THEN 'U' ELSE serie END
             WHERE sequencial_nota_saida = CAST(:sequencial_nota_saida AS numeric))"_s);
        // The number followed by the old number's part from its first "-"; a title without "-"
        // (TULVA.POS gives 0) takes the number alone, as the invoicing's renumbering does.
        titulos_ = banco_.prepare(tag + uR"(
            UPDATE tulva_fin.titulo_receber t
               SET numero_titulo = CAST(trim_scale(CAST(:nota AS numeric)) AS varchar)
                                   || CASE WHEN tulva.pos(t.numero_titulo, '-') > 0
                                           THEN substr(t.numero_titulo, tulva.pos(t.numero_titulo, '-')) ELSE '' END
              FROM tulva_fin.relacionamento_titulo_receber r
             WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber
               AND r.sequencial_nota_saida = CAST(:sequencial_nota_saida AS numeric))"_s);
        // Never lowered: an older note printed by its own number leaves the serial where it is.
        sequencia_ = banco_.prepare(tag + uR"(
            UPDATE tulva_mat.nota_saida_sequencia
               SET sequencia_nota = GREATEST(coalesce(sequencia_nota, 0), CAST(:nota AS numeric))
             WHERE codigo_empresa = CAST(:empresa AS numeric))"_s);
    }
    // curta overrides both reasons to store the number, and it turns uf into Null so that the
    // coalesce leaves the stored one alone.
    const platform::Params nota = {{u"grava_numero"_s, (opcoes_.gravaNumero || serieU) && !curta},
                                   {u"nota"_s, numero},
                                   {u"uf"_s, curta ? QVariant() : uf},
                                   {u"serie_u"_s, serieU},
                                   {u"sequencial_nota_saida"_s, sequencialNota}};
    nota_->exec(nota);
    if (curta) return;
    // With number 4567, title "123-2" becomes "4567-2" and "123" becomes "4567". trim_scale keeps
    // a number such as 4567.00 from carrying its decimals into the title.
    if (!opcoes_.serieU) titulos_->exec({{u"nota"_s, numero}, {u"sequencial_nota_saida"_s, sequencialNota}});
    // With the sequence at 500, number 450 leaves 500 and number 501 moves it to 501. The update
    // creates no row for a company that has none.
    if (opcoes_.sequencia) sequencia_->exec({{u"nota"_s, numero}, {u"empresa"_s, empresa}});
}

void NotaAvulsa::Imprime(const Bloco& bloco, const platform::Dataset& linha) const
{
    // linha may be another dataset than the header, such as the note's items, while estado and
    // numero stay those of the note, so its blocks share one state.
    ImprimeBloco(impressora, bloco, Contexto{linha, estado, numero});
}

double EmpresaDaSelecao(platform::Connection& banco)
{
    const platform::Result r = banco.exec(uR"(
        SELECT max(n.codigo_empresa) AS codigo_empresa
          FROM tulva_mat.nota_saida n
         WHERE n.sequencial_nota_saida IN (SELECT c.numero FROM tulva.clausula_in c WHERE c.chave = 0))"_s);
    // An aggregate without GROUP BY returns one row even for an empty selection, with a Null in
    // it, so the Null test is the one that yields 0.
    return r.rowCount() == 0 || r.isNull(0, 0) ? 0 : r.value(0, 0).toDouble();
}

void ImprimeNotasAvulsas(const Chamada& chamada, const DescricaoLeiauteAvulsa& d, const CorpoLeiauteAvulsa& corpo)
{
    platform::Connection& banco = frame::Data_Base();
    // 1. The hand-over, before anything opens: the target prints the whole selection.
    if (!d.repasses.empty()) {
        const double empresa = EmpresaDaSelecao(banco);
        for (const Repasse& r : d.repasses)
            if (r.empresa == empresa) {
                r.rotina(chamada);
                // The abort leaves the function from inside the loop; without it this layout would
                // print the same selection again after the hand-over.
                platform::abortSilently();
            }
    }
    // With the setting at 0, Formulario draws serials and FormularioForaDoControle does not; with
    // 1 or Null it is the reverse. FormularioSempre draws them without needing the setting.
    const bool serie = (d.numeracao == Numeracao::Formulario && ControlaFormularioZero(banco))
                    || (d.numeracao == Numeracao::FormularioForaDoControle && !ControlaFormularioZero(banco))
                    || d.numeracao == Numeracao::FormularioSempre;
    if (serie) ExigeSequencias(banco);

    // 2-3. The gate, the geometry, Abrir (and Setup); the unit begins after the dialog.
    platform::MatrixPrinter& impressora = chamada.impressora;
    AplicaGeometria(impressora, d.geometria);
    platform::PrintDialog proprio;
    platform::PrintDialog* printDialog = nullptr;
    if (d.dialogoNotaAvulsa)
        printDialog = tulva::manual_notes::F_Nota_Avulsa ? &tulva::manual_notes::F_Nota_Avulsa->PrintDialog1 : &proprio;
    // dialogoNotaAvulsa is tested first, so setupConfirma has no effect beside it; setupConfirma
    // in turn wins over setup.
    const Dialogo dialogo = d.dialogoNotaAvulsa ? (d.setup ? Dialogo::PrintDialogESetup : Dialogo::PrintDialog)
                          : d.setupConfirma       ? Dialogo::Setup
                          : d.setup               ? Dialogo::SetupSemResposta
                                                  : Dialogo::Nenhum;
    TrabalhoImpressao trabalho(impressora, banco);
    if (d.previaImprime) impressora.OpcoesPreview.BotaoImprimir = platform::EstadoBotao::Ativo;
    if (!trabalho.Abre(dialogo, printDialog, d.previaImprime)) return; // not confirmed: nothing printed or written

    // 4. The notes, one a sheet.
    platform::Query notas(frame::DataModule_Library->Data_Base);
    notas.setSql(d.textoNotas);
    // Runs after setSql, so the parameters of that text can be given, and before open, which needs
    // their values.
    if (d.parametrosNotas) d.parametrosNotas(notas);
    MarcacaoNota marcacao(banco, d.marcacao);
    // A second marker is needed because the options are const: this one has curta set, so it
    // changes SITUACAO alone whatever the layout's own marking does.
    MarcacaoNota fecho(banco, OpcoesMarcacao{.sequencia = false, .curta = true, .etiqueta = d.marcacao.etiqueta});
    // Read once before the loop, so the notes of a run carry the same time.
    const QString hora = (d.horaLocal ? HoraLocal() : HoraImpressa(banco)).toString(u"hh:mm:ss"_s);
    QSet<double> impressas;
    try {
        notas.open();
        bool primeira = true;
        for (notas.first(); !notas.eof(); notas.next()) {
            if (!primeira) impressora.Novapagina();
            primeira = false;
            const bool reimpressa = notas.field(u"SITUACAO"_s).asString() == u"I";
            double numero = notas.field(u"NOTA_SAIDA"_s).asFloat();
            const bool sorteada = serie && !reimpressa;
            // Drawn before the marking and the body, since both use the number. A reprinted note
            // skips this and keeps its stored number, so it uses up no serial.
            if (sorteada) numero = ReservaNumeroFormulario(banco, notas.field(u"CODIGO_EMPRESA"_s).value(), d.pulaMilhao,
                                                       d.etiquetaReserva);
            // Captures by reference, so it reads the number as settled above, and the current row
            // of notas; it has to be called before the loop moves on.
            const auto marca = [&] {
                marcacao.Marca(notas.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value(), notas.field(u"CODIGO_EMPRESA"_s).value(),
                               numero, d.marcacao.uf ? notas.field(u"UF_CLIENTE"_s).value() : QVariant(), sorteada);
            };
            // Covers ComASerie and ComASerieEDepois. A note under its own number is not marked
            // here, and under ComASerie it is not marked later either.
            if (sorteada && d.momentoMarcacao != MomentoMarcacao::DepoisDoCorpo) marca();
            NotaAvulsa n(impressora, notas, numero);
            n.estado.textos.insert(u"HORA_SAIDA"_s, hora);
            corpo(n);
            if (!reimpressa && d.momentoMarcacao == MomentoMarcacao::DepoisDoCorpo) marca();
            if (!reimpressa && d.momentoMarcacao == MomentoMarcacao::ComASerieEDepois)
                fecho.Marca(notas.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value(), notas.field(u"CODIGO_EMPRESA"_s).value(), numero);
            // Reprinted notes are recorded too; otherwise they would be reported as left out.
            impressas.insert(notas.field(u"SEQUENCIAL_NOTA_SAIDA"_s).asFloat());
        }
        notas.close();
    } catch (const NotaRecusada& recusa) {
        // Only a refusal by the body is handled here. Other exceptions pass through, and trabalho
        // is destroyed on the way out without reaching Fecha.
        EncerraRecusada(trabalho, recusa);
    }
    // 5. Fechar: the unit kept only when the job left; a preview keeps nothing.
    trabalho.Fecha(false);

    // Asked after the job is closed, so the message box does not hold the job's unit open while it
    // waits for the user.
    const QStringList deixadas = NotasDeixadas(banco, impressas);
    if (!deixadas.isEmpty())
        platform::Messages::informacao(u"Notas não impressas (cadastro incompleto): "_s + deixadas.join(u", "_s) + u'.');
}

void ChamaDoHost(RotinaLeiaute rotina, void* dono, void* impressora)
{
    // The Chamada is a temporary holding a reference to the printer passed in, so a layout must
    // not keep either beyond the call.
    NaImpressoraDoHost(impressora, u"O leiaute de nota avulsa precisa da impressora do programa."_s,
                       [&](platform::MatrixPrinter& daBiblioteca) { rotina(Chamada{dono, daBiblioteca}); });
}

} // namespace tulva::layouts::manual_notes
