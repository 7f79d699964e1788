// The JSON documents of the boleto web service and its field maps.
#include "boleto_web/DocumentosPlugBoleto.h"

#include "boleto/MensagemBoleto.h"
#include "platform/Dataset.h"

#include <array>

namespace tulva::boleto_web {

namespace {

using enum TJSONTipoCampo;

// The members of a boleto object, in the order the service documents them. Entries whose column
// has the member's own name are filled only by a query that names a column so; those without a
// column are always sent empty.
constexpr std::array<TDeDadosParaJSON, 58> kMapaBoleto{{
    {"LOCAL_PAGAMENTO", "TituloLocalPagamento", tpString},
    {"CONTA_CORRENTE_DEFAULT", "CedenteContaNumero", tpString},
    {"DIGITO_CONTA_CORRENTE_DEFAULT", "CedenteContaNumeroDV", tpString},
    {"ID_ESPECIE_COBRANCA", "CedenteConvenioNumero", tpString},
    {"CODIGO_BANCO", "CedenteContaCodigoBanco", tpString},
    {"CNPJ_CLIENTE", "SacadoCPFCNPJ", tpString},
    {"EMAIL_FINANCEIRO", "SacadoEmail", tpString},
    {"ENDERECO_NUMERO_PLUGBOLETO", "SacadoEnderecoNumero", tpString},
    {"BAIRRO", "SacadoEnderecoBairro", tpString},
    {"CEP", "SacadoEnderecoCep", tpString},
    {"CIDADE", "SacadoEnderecoCidade", tpString},
    {"COMPLEMENTO_CEDENTE", "SacadoEnderecoComplemento", tpString},
    {"ENDERECO", "SacadoEnderecoLogradouro", tpString},
    {"SacadoEnderecoPais", "SacadoEnderecoPais", tpString},
    {"UF", "SacadoEnderecoUf", tpString},
    {"NOME_CLIENTE", "SacadoNome", tpString},
    {"SacadoTelefone", "SacadoTelefone", tpString},
    {"SacadoCelular", "SacadoCelular", tpString},
    {"DATA_EMISSAO", "TituloDataEmissao", tpString},
    {"DATA_VENCIMENTO", "TituloDataVencimento", tpString},
    {"NUMERO_TITULO_BANCO", "TituloNossoNumero", tpString},
    {"NUMERO_TITULO", "TituloNumeroDocumento", tpString},
    {"VALOR", "TituloValor", tpMoney},
    {"ACEITE_COBRANCA", "TituloAceite", tpString},
    {"TituloDocEspecie", "TituloDocEspecie", tpString},
    {"", "TituloCodDesconto", tpString},
    {"DATA_DESCONTO", "TituloDataDesconto", tpString},
    {"DESCONTO", "TituloValorDescontoTaxa", tpString},
    {"", "TituloCodDesconto2", tpString},
    {"", "TituloDataDesconto2", tpString},
    {"", "TituloValorDescontoTaxa2", tpString},
    {"", "TituloCodigoJuros", tpString},
    {"", "TituloDataJuros", tpString},
    {"", "TituloValorJuros", tpString},
    {"TituloCodigoMulta", "TituloCodigoMulta", tpString},
    {"TituloDataMulta", "TituloDataMulta", tpString},
    {"MULTA", "TituloValorMultaTaxa", tpString},
    {"TituloCodProtesto", "TituloCodProtesto", tpString},
    {"DIAS_PROTESTO", "TituloPrazoProtesto", tpString},
    {"", "TituloCodBaixaDevolucao", tpString},
    {"", "TituloPrazoBaixa", tpString},
    {"", "TituloSacadorAvalista", tpString},
    {"", "TituloSacadorAvalistaEndereco", tpString},
    {"", "TituloSacadorAvalistaCidade", tpString},
    {"", "TituloSacadorAvalistaCEP", tpString},
    {"", "TituloSacadorAvalistaUF", tpString},
    {"", "TituloInscricaoSacadorAvalista", tpString},
    {"", "TituloEmissaoBoleto", tpString},
    {"", "TituloCategoria", tpString},
    {"", "TituloPostagemBoleto", tpString},
    {"", "TituloCodEmissaoBloqueto", tpString},
    {"", "TituloOutrosAcrescimos", tpString},
    {"", "TituloInformacoesAdicionais", tpString},
    {"", "TituloInstrucoes", tpString},
    {"", "TituloParcela", tpString},
    {"", "TituloVariacaoCarteira", tpString},
    {"", "TituloCodigoReferencia", tpString},
    {"", "TituloTipoCobranca", tpString},
}};

// The print request's single mapped member. As tpInteger it is written through asLargeInt, and a
// dataset without the column sends 0, so the member is present either way.
constexpr std::array<TDeDadosParaJSON, 1> kMapaImpressao{{
    {"TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao", tpInteger},
}};

// Together with Inteiro this sorts a column by its dataset type, not by its value.
// AdicionaMembrosPlugBoleto uses the pair to choose between JSON number and text, so a field type
// added to platform::FieldType has to be placed in one of the two before tpNumeric will write it.
bool Flutuante(const platform::Field& f)
{
    using platform::FieldType;
    return f.type() == FieldType::Float || f.type() == FieldType::Numeric || f.type() == FieldType::Currency;
}

bool Inteiro(const platform::Field& f)
{
    using platform::FieldType;
    return f.type() == FieldType::Integer || f.type() == FieldType::LargeInt;
}

// Goes the opposite way to the TextoJson declared in the client header, which turns a Json value
// into text; the argument type picks the overload. toStdString yields UTF-8, the encoding the JSON
// library expects in its strings.
Json TextoJson(const QString& texto) { return Json(texto.toStdString()); }

// A date (or date and time) member; null when the column's text is empty.
Json DataJson(const platform::Field& f, const char* formato)
{
    // The text is tested as well as the null flag because a column may hold only blanks; both
    // cases give null instead of a formatted invalid date.
    if (f.isNull() || f.asString().trimmed().isEmpty()) return nullptr;
    return TextoJson(f.asDateTime().toString(QString::fromLatin1(formato)));
}

// A column the query does not select and a column that is null both give 0.0, so a titles query
// may leave out amounts it has no use for.
double ValorOuZero(const platform::Dataset& dados, const char* coluna)
{
    const platform::Field* f = dados.findField(QString::fromLatin1(coluna));
    return f && !f->isNull() ? f->asFloat() : 0.0;
}

// The same tolerance as ValorOuZero, for dates: a missing or null column gives an empty text, any
// other is written day first, so 5 March 2024 becomes "05/03/2024".
QString DataOuVazio(const platform::Dataset& dados, const char* coluna)
{
    const platform::Field* f = dados.findField(QString::fromLatin1(coluna));
    return f && !f->isNull() ? f->asDate().toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

} // namespace

// The span points at a constant array with static storage, so callers may keep it without owning
// anything.
std::span<const TDeDadosParaJSON> MapaBoletoPlugBoleto() { return kMapaBoleto; }
std::span<const TDeDadosParaJSON> MapaImpressaoPlugBoleto() { return kMapaImpressao; }

void AdicionaMembrosPlugBoleto(Json& objeto, const platform::Dataset& dados, std::span<const TDeDadosParaJSON> mapa,
                               DocumentoPlugBoleto documento)
{
    // Chooses between the two documents wherever the field types are written differently.
    const bool boleto = documento == DocumentoPlugBoleto::Boleto;
    for (const TDeDadosParaJSON& entrada : mapa) {
        const char* nome = entrada.NomeColunaAPI;
        const QString coluna = QString::fromLatin1(entrada.NomeColunaDataSet);
        // A map entry with an empty column name skips the lookup and takes the same path as a
        // column the dataset lacks.
        const platform::Field* f = coluna.isEmpty() ? nullptr : dados.findField(coluna);
        // This branch is about absent columns only. A column that exists but holds null goes on to
        // the second switch and is written from what the field accessors return.
        if (!f) {
            switch (entrada.TipoDoCampoJSON) {
            case tpString: objeto[nome] = ""; break;
            case tpBoolean: objeto[nome] = false; break;
            case tpDate: case tpDateTime: objeto[nome] = nullptr; break;
            // Only a boleto object gets the zero. In a print request the member is not created at
            // all, matching the tpMoney case of the second switch.
            case tpMoney: if (boleto) objeto[nome] = 0; break;
            case tpNumeric: case tpInteger: objeto[nome] = 0; break;
            }
            continue;
        }
        switch (entrada.TipoDoCampoJSON) {
        case tpString: {
            QString texto = f->asString();
            // The service refuses the capital A with acute in some fields; no other letter changes.
            if (boleto) texto.replace(QChar(0x00C1), u'A');
            objeto[nome] = TextoJson(texto);
            break;
        }
        case tpNumeric:
            // Integer columns stay JSON numbers in both documents; only floating ones differ, as
            // text in a boleto object and as a number in a print request. A column of any other
            // kind adds no member here.
            if (Inteiro(*f)) objeto[nome] = f->asLargeInt();
            else if (Flutuante(*f)) objeto[nome] = boleto ? TextoJson(f->asString()) : Json(f->asFloat());
            break;
        case tpInteger: objeto[nome] = f->asLargeInt(); break;
        case tpBoolean: objeto[nome] = f->asBoolean(); break;
        case tpDate: objeto[nome] = DataJson(*f, "dd-MM-yyyy"); break;
        // The quotes around T make Qt copy it literally instead of reading it as a format letter.
        // 5 March 2024, 14:07:09.250 becomes "05-03-2024T14:07:09.250" in a boleto object and
        // "05-03-2024T14:07:09:250" in a print request.
        case tpDateTime: objeto[nome] = DataJson(*f, boleto ? "dd-MM-yyyy'T'HH:mm:ss.zzz" : "dd-MM-yyyy'T'HH:mm:ss:zzz"); break;
        case tpMoney:
            // The amount travels as text laid out by FormataValorBoleto, not as a JSON number, so
            // its format is decided there and not by the JSON library.
            if (boleto && Flutuante(*f)) objeto[nome] = TextoJson(boleto::FormataValorBoleto(f->asFloat()));
            break;
        }
    }
}

// Consumes its own copy of the text from the front, one sentence per turn. "Pagar no banco. Sem
// desconto. Obrigado" gives "Pagar no banco.", "Sem desconto." and six empty lines, since
// "Obrigado" has no full stop after it.
QStringList LinhasMensagemPlugBoleto(QString texto)
{
    QStringList linhas;
    // Breaks go before the cutting so that a sentence wrapped over two lines stays one message.
    texto.remove(u'\r');
    texto.remove(u'\n');
    // Eight turns run whatever the text holds, so the result has eight entries and index i stands
    // for message i + 1.
    for (int i = 0; i < 8; ++i) {
        const qsizetype ponto = texto.indexOf(u'.');
        if (ponto < 0) {
            linhas << QString();
            continue;
        }
        // The full stop is kept in the cut, then the blanks go, then the length is limited. A
        // trimmed sentence of 80 characters therefore loses its last ten, the full stop included.
        linhas << RemoveAcento(texto.left(ponto + 1).trimmed().left(70));
        texto.remove(0, ponto + 1);
    }
    return linhas;
}

void AdicionaMensagensPlugBoleto(Json& objeto, platform::Connection& banco, const platform::Dataset& titulos,
                                 const QString& modelo)
{
    // Without a template no TituloMensagem member is added and the tag filling is not called.
    if (modelo.trimmed().isEmpty()) return;
    boleto::ValoresTitulo valores;
    // These values feed the template's tags. They are read from the titles' current row, which
    // must be the title the template belongs to.
    valores.abatimento = ValorOuZero(titulos, "DESCONTO_ABATIMENTO");
    valores.valorMulta = ValorOuZero(titulos, "VALOR_MULTA");
    valores.diasProtesto = ValorOuZero(titulos, "DIAS_PROTESTO");
    valores.multa = ValorOuZero(titulos, "MULTA");
    valores.moraDiaria = ValorOuZero(titulos, "MORA_DIARIA");
    valores.percentualMoraDiaria = ValorOuZero(titulos, "PERCENTUAL_MORA_DIARIA");
    valores.valorDesconto = ValorOuZero(titulos, "VALOR_DESCONTO");
    valores.desconto = ValorOuZero(titulos, "DESCONTO");
    valores.dataDesconto = DataOuVazio(titulos, "DATA_DESCONTO");
    valores.dataProtesto = DataOuVazio(titulos, "DATA_PROTESTO");
    boleto::OpcoesMensagemBoleto opcoes;
    opcoes.moedaAbatimento = QStringLiteral("R$");
    opcoes.tagsExatas = true;
    // Read with field and no fallback, unlike the values above: the title's key is needed to fill
    // the template.
    const qint64 titulo = titulos.field(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asLargeInt();
    const QString texto = boleto::PreencheInstrucaoBoleto(banco, titulo, modelo, valores, opcoes).texto;
    const QStringList linhas = LinhasMensagemPlugBoleto(texto);
    // The number is padded to two digits, so index 0 gives TituloMensagem01. With two sentences,
    // 01 and 02 are written and 03 to 08 are absent from the object.
    for (int i = 0; i < linhas.size(); ++i)
        if (!linhas[i].isEmpty()) objeto[QStringLiteral("TituloMensagem%1").arg(i + 1, 2, 10, QChar(u'0')).toStdString()] = linhas[i].toStdString();
}

Json MontaJSONBoletosPlugBoleto(platform::Connection& banco, platform::Dataset& titulos, platform::Dataset* observacao)
{
    Json boletos = Json::array();
    // Moves the caller's cursor: wherever the dataset stood, the run starts at the first row, and
    // the helpers below read the row it is on.
    for (titulos.first(); !titulos.eof(); titulos.next()) {
        Json objeto = Json::object();
        AdicionaMembrosPlugBoleto(objeto, titulos, MapaBoletoPlugBoleto(), DocumentoPlugBoleto::Boleto);
        // Declared inside the loop so that a title without an observation row does not inherit the
        // template of the title before it. A null observacao leaves it empty too, and the boleto
        // gets no messages.
        QString modelo;
        if (observacao) {
            observacao->close();
            observacao->open();
            if (!observacao->isEmpty()) modelo = observacao->field(QStringLiteral("OBSERVACAO_BOLETO")).asString();
        }
        // Called after the map because Json keeps insertion order: the messages come behind the
        // mapped members.
        AdicionaMensagensPlugBoleto(objeto, banco, titulos, modelo);
        boletos.push_back(std::move(objeto));
    }
    return boletos;
}

// Does not move the cursor, so the caller must have dados on the row whose print type is wanted.
Json MontaJSONImpressaoPlugBoleto(const platform::Dataset& dados, const QStringList& ids)
{
    Json pedido = Json::object();
    AdicionaMembrosPlugBoleto(pedido, dados, MapaImpressaoPlugBoleto(), DocumentoPlugBoleto::Impressao);
    pedido["Boletos"] = ListaIdsJson(ids);
    return pedido;
}

Json MontaJSONRetornoPlugBoleto(const QByteArray& arquivo)
{
    // The inner pair of a text and a value makes the library build an object with one member, not
    // an array. Base64 holds only ASCII, so the bytes of the file survive the trip through a JSON
    // string.
    return Json{{"Arquivo", arquivo.toBase64().toStdString()}};
}

} // namespace tulva::boleto_web
