# Шемая (Alburnus chalcoides)
system name:shemaya
name:Шемая
caught name:шемаю
maximal weight:700
minimal weight:60
maximal depth:600
minimal depth:60
favourite depth:bottom-15:center-55:top-90
filter:3
status:1
force:3
endurance:70
accuracy:5
day activity:92
night activity:15
price:4
rate:100
valuable weight:100
power:15
experience:2
exp rate:15
<!nsd
Муха:95:bio
Опарыш:92:bio
Кузнечик:80:bio
Мотыль:75:bio
Червь:60:bio
Хлеб:60:rast
blesna s:60:vertush
nsd!>
<!bit
rezkiy
tychki
!bit>
<!pr
Манка:Отруби
Анис
!pr>
end!Version-1.5
